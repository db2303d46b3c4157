/*
 * Gives typed access to a saved cash-flow report. The getters and setters hand an Attr number to
 * the value functions of Record, so the class has no data members of its own.
 */
#pragma once

#include "store/Record.h"

// Saved settings of a cash-flow report.
class CashFlowReports : public Record
{
public:
    static constexpr const char* kEntityName = "CashFlowReports";
    static EntityDescription description();

    struct Attr
    {
        // The numbers run from genDateTime 0 to columnString 4, in the order of the list in
        // description(); a new attribute goes at the same place in both.
        enum : int {
            genDateTime,
            endDate,
            reportName,
            startDate,
            columnString,
        };
    };

    QDateTime genDateTime() const { return dateValue(Attr::genDateTime); }
    void setGenDateTime(const QDateTime& value) { setDateValue(Attr::genDateTime, value); }
    QDateTime endDate() const { return dateValue(Attr::endDate); }
    void setEndDate(const QDateTime& value) { setDateValue(Attr::endDate, value); }
    QString reportName() const { return textValue(Attr::reportName); }
    void setReportName(const QString& value) { setTextValue(Attr::reportName, value); }
    QDateTime startDate() const { return dateValue(Attr::startDate); }
    void setStartDate(const QDateTime& value) { setDateValue(Attr::startDate, value); }
    QString columnString() const { return textValue(Attr::columnString); }
    void setColumnString(const QString& value) { setTextValue(Attr::columnString, value); }
};
