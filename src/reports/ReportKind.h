#pragma once

#include <QByteArray>
#include <QString>

// The four kinds of report, the codes that pick them, and their fixed texts.
enum class ReportKind { Transaction, CashFlow, Budget, Bill };

// Phone and tablet draw the same reports in different type sizes.
enum class ReportDevice { Phone, Tablet };

struct ReportKindInfo
{
    QString fileName;    // in the documents folder
    QString title;       // on page 1
    QString mailSubject;
};

namespace ReportKinds {

ReportKindInfo info(ReportKind kind);

// The codes the phone hands its preview ("TRANALL", "ALLFLOW", "BUDGET", ...).
// False for a code that names no report.
bool kindOfCode(const QString& code, ReportKind* kind);

// The message body of every report mail, in UTF-8.
QByteArray mailBody();

} // namespace ReportKinds
