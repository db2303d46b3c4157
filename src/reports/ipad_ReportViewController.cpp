#include "reports/ipad_ReportViewController.h"

#include <QLabel>

#include "kit/NavigationController.h"
#include "kit/Popover.h"
#include "reports/ReportDateRanges.h"
#include "reports/ReportPickLists.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/common/CustomDateRangeViewController.h"

namespace {

// Where each kind's range row stands: the anchor of its popovers.
int anchorY(ReportDateRangeOwner::Report report)
{
    switch (report) {
    case ReportDateRangeOwner::Report::Transactions: return 150;
    case ReportDateRangeOwner::Report::CashFlow: return 155;
    case ReportDateRangeOwner::Report::Bills: break;
    }
    return 158;
}

bool reportOfModule(const QString& module, ReportDateRangeOwner::Report* report)
{
    using Report = ReportDateRangeOwner::Report;
    if (module == QLatin1String("REPORT_TRANSCATION"))
        *report = Report::Transactions;
    else if (module == QLatin1String("REPORT_CASHFLOW"))
        *report = Report::CashFlow;
    else if (module == QLatin1String("REPORT_BILL"))
        *report = Report::Bills;
    else
        return false;
    return true;
}

} // namespace

ipad_ReportViewController::ipad_ReportViewController(Session& session, QObject* parent)
    : TabletModuleViewController(session, QStringLiteral("Reports"), parent)
{
}

QWidget* ipad_ReportViewController::loadView()
{
    QWidget* root = TabletModuleViewController::loadView();
    for (QLabel** label : {&tranDateTypeString, &cashDateTypeString, &billDateTypeString}) {
        *label = new QLabel(QStringLiteral("This Month"), root);
        (*label)->hide();
    }
    for (QLabel** label : {&tranDateRangeString, &cashDateRangeString, &billDateRangeString}) {
        *label = new QLabel(root);
        (*label)->hide();
    }
    return root;
}

QLabel* ipad_ReportViewController::dateTypeLabel(const QString& module) const
{
    Report report;
    if (!reportOfModule(module, &report))
        return nullptr;
    switch (report) {
    case Report::Transactions: return tranDateTypeString;
    case Report::CashFlow: return cashDateTypeString;
    case Report::Bills: break;
    }
    return billDateTypeString;
}

void ipad_ReportViewController::reFlashTableViewData()
{
    view(); // the labels come with the view
    const Context* context = m_session.context;
    tranAccountSelectArray = ReportPickLists::accounts(context);
    tranCategorySelectArray = ReportPickLists::categories(context);
    billCategorySelectArray = ReportPickLists::categoriesWithBills(context);
    budgetSelectArray = ReportPickLists::budgets(context);

    struct Kind
    {
        QLabel* name;
        QLabel* text;
        QDateTime& start;
        QDateTime& end;
    };
    const Kind kinds[] = {
        {tranDateTypeString, tranDateRangeString, tranStartDate, tranEndDate},
        {cashDateTypeString, cashDateRangeString, cashStartDate, cashEndDate},
        {billDateTypeString, billDateRangeString, billStartDate, billEndDate},
    };
    for (const Kind& kind : kinds) {
        if (kind.name->text() != ReportDateRanges::customName() && m_session.zvnc) {
            const ReportDateRanges::Range range = ReportDateRanges::namedRange(*m_session.zvnc, kind.name->text());
            kind.start = range.start;
            kind.end = range.end;
        }
        kind.text->setText(ReportDateRanges::longRangeText(kind.start, kind.end));
    }
}

void ipad_ReportViewController::setReportRange(Report report, const QDateTime& start, const QDateTime& end)
{
    switch (report) {
    case Report::Transactions:
        tranStartDate = start;
        tranEndDate = end;
        break;
    case Report::CashFlow:
        cashStartDate = start;
        cashEndDate = end;
        break;
    case Report::Bills:
        billStartDate = start;
        billEndDate = end;
        break;
    }
}

void ipad_ReportViewController::setDateTypeCaption(Report report, const QString& text)
{
    view();
    switch (report) {
    case Report::Transactions: tranDateTypeString->setText(text); break;
    case Report::CashFlow: cashDateTypeString->setText(text); break;
    case Report::Bills: billDateTypeString->setText(text); break;
    }
}

void ipad_ReportViewController::showCustomDateRangeViewByModule(const QString& module)
{
    Report report;
    if (!reportOfModule(module, &report) || !m_session.shell)
        return;
    auto* custom = new CustomDateRangeViewController(m_session);
    custom->moduleString = module;
    custom->iReportViewController = this;
    auto* popover = new Popover(new NavigationController(custom), this);
    popover->setPopoverContentSize(QSize(320, 360));
    m_session.shell->AddPopoverController = popover;
    popover->presentPopoverFromRect(QRect(245, anchorY(report), 5, 5), view(), Popover::ArrowDirectionLeft);
}
