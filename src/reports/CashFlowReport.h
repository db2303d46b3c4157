#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "reports/ReportKind.h"
#include "services/Money.h"

class CashFlowReports;
class Context;

// What a cash-flow report covers: the range, the column period ("Week",
// "Two Weeks", "Half Month", "Month", "Quarter", "Year") and its sections.
struct CashFlowReportSettings
{
    QDateTime startDate;
    QDateTime endDate;
    QString columnPeriod;
    bool inflow = true;
    bool outflow = true;

    // "ALLFLOW" both sections, "INFLOW" or "OUTFLOW" one; the tablet always both.
    void setFlowCode(const QString& code);
    static CashFlowReportSettings fromSaved(const CashFlowReports* row, const QString& flowCode);
};

struct CashFlowSection
{
    QString caption;        // "Inflow" or "Outflow"
    QString totalCaption;   // "Total Inflow" or "Total Outflow"
    QList<QList<Money>> cells; // per category row: the period cells, then "Total"
};

// The sums of one cash-flow report, apart from how they are drawn: every
// category with a transaction, by name, in both sections; one column per
// whole period from the range's start and a "Total" column over the range.
struct CashFlowReportModel
{
    int periodCount = 0;            // N; never below 0
    QList<QDateTime> periodStarts;  // N + 1: each period's start, then the start after the last
    bool yearCaptions = false;      // "MMM yyyy" rather than "MMM dd"
    QStringList categoryNames;
    QList<CashFlowSection> sections;

    int columnCount() const { return periodCount + 1; } // K, "Total" last
    // The two caption lines of period column k: "Dec 01" and "~ Dec 07".
    QString periodCaption(int k) const;
    QString periodEndCaption(int k) const;
};

namespace CashFlowReport {

CashFlowReportModel build(const Context& context, const CashFlowReportSettings& settings);

} // namespace CashFlowReport
