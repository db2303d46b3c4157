/*
 * Maps each report kind to its file name, title and mail subject, and maps the preview's codes to
 * kinds. Several codes share one kind, so a kind alone can't tell expenses from incomes.
 */
#include "reports/ReportKind.h"

namespace ReportKinds {

ReportKindInfo info(ReportKind kind)
{
    switch (kind) {
    case ReportKind::Transaction:
        return {QStringLiteral("ZentrovaReport_Transaction.pdf"), QStringLiteral("Transactions Report"),
                QStringLiteral("Zentrova Transaction Report")};
    case ReportKind::CashFlow:
        return {QStringLiteral("ZentrovaReport_CashFlow.pdf"), QStringLiteral("Cash Flow Report"),
                QStringLiteral("Zentrova CashFlow Report")};
    case ReportKind::Budget:
        return {QStringLiteral("ZentrovaReport_Budget.pdf"), QStringLiteral("Budget Report"),
                QStringLiteral("Zentrova Budget Report")};
    case ReportKind::Bill:
        // Bill leaves the switch for the final return, which also serves any value outside the
        // enum, so each path returns texts.
        break;
    }
    return {QStringLiteral("ZentrovaReport_Bill.pdf"), QStringLiteral("Bill Report"),
            QStringLiteral("Zentrova Bill Report")};
}

bool kindOfCode(const QString& code, ReportKind* kind)
{
    // A new code needs an entry here, or `kindOfCode` turns it down.
    static const struct
    {
        const char* code;
        ReportKind kind;
    } codes[] = {
        {"TRANALL", ReportKind::Transaction}, {"TRANEXPENSE", ReportKind::Transaction},
        {"TRANINCOME", ReportKind::Transaction}, {"ALLFLOW", ReportKind::CashFlow},
        {"OUTFLOW", ReportKind::CashFlow}, {"INFLOW", ReportKind::CashFlow},
        {"BUDGET", ReportKind::Budget}, {"BILL", ReportKind::Bill},
    };
    for (const auto& entry : codes) {
        // The match is exact and case-sensitive: "OUTFLOW" gives CashFlow, "outflow" gives false.
        // `*kind` is written only on a match, so on false the caller's value is unchanged.
        if (code == QLatin1String(entry.code)) {
            *kind = entry.kind;
            return true;
        }
    }
    return false;
}

QByteArray mailBody()
{
    return QByteArrayLiteral("<Html>The attachment is exported from Zentrova for the iPad.</Html>");
}

} // namespace ReportKinds
