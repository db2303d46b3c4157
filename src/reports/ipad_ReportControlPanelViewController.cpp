/*
 * Shows the settings of one report kind under a row of segments and keeps them in step with the
 * screen behind iReportViewController. Data comes in by reFlashTableViewData, which copies the
 * screen's kind and values, and goes out by the action methods, which change the panel's control
 * and then pass the same value on. Rows that open a list hand it both the screen and this panel,
 * so the pointer to the screen has to be set before the panel appears.
 */
#include "reports/ipad_ReportControlPanelViewController.h"

#include <QLabel>
#include <QPushButton>

#include "kit/ActionSheet.h"
#include "kit/Fonts.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Popover.h"
#include "kit/PromptPresenter.h"
#include "kit/SegmentedControl.h"
#include "reports/ReportSelectAccountViewController.h"
#include "reports/ReportSelectBudgetViewController.h"
#include "reports/ReportSelectCategoryViewController.h"
#include "reports/SetDateRangeViewController.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/ShellArt.h"
#include "screens/TabletArt.h"

namespace {

const QSize kListPopoverSize(320, 480);

// The screen compares these strings letter for letter to find the report a range belongs to, so
// their spelling must stay the same on both sides. A row that has no date range gives an empty
// string.
QString moduleOfRow(ReportSettingControls::Row row)
{
    using Row = ReportSettingControls::Row;
    switch (row) {
    case Row::TranDate: return QStringLiteral("REPORT_TRANSCATION");
    case Row::CashDate: return QStringLiteral("REPORT_CASHFLOW");
    case Row::BillDate: return QStringLiteral("REPORT_BILL");
    default: return QString();
    }
}

} // namespace

ipad_ReportControlPanelViewController::ipad_ReportControlPanelViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
}

QString ipad_ReportControlPanelViewController::titleOfKind(int kind)
{
    // Transactions has no case of its own: the default serves it, as it would an index outside the
    // four kinds.
    switch (kind) {
    case CashFlow: return QStringLiteral("Cash Flow");
    case Bills: return QStringLiteral("Bills");
    case Budgets: return QStringLiteral("Budgets");
    default: return QStringLiteral("Expense VS Income");
    }
}

QWidget* ipad_ReportControlPanelViewController::loadView()
{
    auto* root = new QWidget;
    root->resize(contentSizeForViewInPopover());
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, controlPanelLook().background);
    root->setPalette(palette);
    typeReportSeg = new SegmentedControl({QStringLiteral("Transactions"), QStringLiteral("Cash Flow"),
                                          QStringLiteral("Bills"), QStringLiteral("Budgets")},
                                         root);
    typeReportSeg->setFont(Fonts::system(9.5));
    typeReportSeg->setGeometry(6, 10, 308, 32);
    typeReportSeg->setTintColor(ShellArt::kChosen.darker(115));
    typeReportSeg->setSelectedSegmentIndex(Transactions);
    return root;
}

void ipad_ReportControlPanelViewController::viewDidLoad()
{
    Handlers handlers;
    handlers.radio = [this](Radio radio, int index) { radioAction(radio, index); };
    handlers.toggle = [this](Toggle toggle) { toggleAction(toggle); };
    handlers.row = [this](Row row) { onRow(row); };
    handlers.generate = [this](int kind) { generateAction(kind); };
    buildSettingViews(view(), controlPanelLook(), handlers);
    for (int kind = 0; kind < kKindCount; ++kind) {
        // The segments end at 10 + 32 = 42, so the settings start 8 below them. Lowered, a
        // settings view stays behind the segmented control in the stacking order.
        settingsView(kind)->move(0, 50);
        settingsView(kind)->lower();
    }
    connect(typeReportSeg, &SegmentedControl::valueChanged, this,
            &ipad_ReportControlPanelViewController::typeReportSegValueChangeAction);
    setTitle(titleOfKind(Transactions));
    showSettingsView(Transactions);
    ViewController::viewDidLoad();
}

void ipad_ReportControlPanelViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    TabletArt::showTabletBar(this);
    reFlashTableViewData();
}

void ipad_ReportControlPanelViewController::showKind(int kind)
{
    showSettingsView(kind);
    setTitle(titleOfKind(kind));
    navigationItem()->setTitleView(TabletArt::barTitle(titleOfKind(kind), 220));
}

void ipad_ReportControlPanelViewController::reFlashTableViewData()
{
    ReportScreenOpener* screen = iReportViewController;
    if (!screen)
        return;
    // Asking for the view builds the widgets if the panel has not been loaded yet; the lines below
    // use them. The values are copied last, once the right kind is on show.
    view();
    hideSettingsViews();
    const int kind = screen->currentKind();
    // A screen with no kind selected answers -1, and the panel then stays on the segment it has.
    if (kind >= 0)
        typeReportSeg->setSelectedSegmentIndex(kind);
    showKind(typeReportSeg->selectedSegmentIndex());
    screen->copySettingsInto(*this);
}

void ipad_ReportControlPanelViewController::typeReportSegValueChangeAction()
{
    const int kind = typeReportSeg->selectedSegmentIndex();
    if (ReportScreenOpener* screen = iReportViewController)
        screen->selectKind(kind);
    showKind(kind);
}

void ipad_ReportControlPanelViewController::radioAction(Radio radio, int index)
{
    choose(radio, index);
    if (ReportScreenOpener* screen = iReportViewController)
        screen->chooseSetting(radio, index);
}

void ipad_ReportControlPanelViewController::toggleAction(Toggle toggle)
{
    // The new state is worked out once, from the panel's button, and sent as a value. Were each
    // side to flip its own button instead, a panel and screen that once differed would go on
    // differing.
    const bool on = !toggleButton(toggle)->isSelected();
    setToggle(toggle, on);
    if (ReportScreenOpener* screen = iReportViewController)
        screen->setSettingToggle(toggle, on);
}

void ipad_ReportControlPanelViewController::generateAction(int kind)
{
    // The screen only queues the drawing for the event loop, so this call returns at once and the
    // panel is told to close before the work begins.
    if (ReportScreenOpener* screen = iReportViewController)
        screen->generateReport(kind);
    if (ShellActions* shell = m_session.shell)
        shell->presenter().close(ShellPresenter::FirstLevel);
}

void ipad_ReportControlPanelViewController::onRow(Row row)
{
    ReportScreenOpener* screen = iReportViewController;
    if (!screen)
        return;
    switch (row) {
    case Row::TranSort:
    case Row::CashColumn:
    case Row::BillSort:
        // The answer arrives later in clickedButtonAtIndex, which looks up the choices by the
        // selected segment. The row's sheet kind must therefore be the kind whose settings are on
        // show.
        PromptPresenter::actionSheet(view(), QString(), this, QStringLiteral("Cancel"), QString(),
                                     sheetChoices(sheetKind(row)));
        return;
    case Row::TranDate:
    case Row::CashDate:
    case Row::BillDate: {
        if (m_session.shell)
            m_session.shell->presenter().markKindShown(1);
        auto* list = new SetDateRangeViewController(m_session);
        list->iReportViewController = screen;
        list->iReportViewController_V = this;
        list->moduleString = moduleOfRow(row);
        list->dateRangeString = dateNameLabel(row)->text();
        list->isSubPopView = true;
        presentInSubSlot(list, row);
        return;
    }
    case Row::TranAccounts: {
        auto* picker = new ReportSelectAccountViewController(m_session);
        picker->iReportViewController = screen;
        picker->ipadReportControlPanelView = this;
        picker->isSubPop = true;
        presentInSubSlot(picker, row);
        return;
    }
    case Row::BudgetSelect: {
        auto* picker = new ReportSelectBudgetViewController(m_session);
        picker->iReportViewController = screen;
        picker->ipadReportControlPanelView = this;
        picker->isSubPop = true;
        presentInSubSlot(picker, row);
        return;
    }
    case Row::TranCategories:
    case Row::BillCategories: {
        auto* picker = new ReportSelectCategoryViewController(m_session);
        picker->iReportViewController = screen;
        picker->ipadReportControlPanelView = this;
        picker->isSubPop = true;
        // Both category rows share one picker class. The type is set before the picker is
        // presented, and the transactions row leaves it at its default.
        if (row == Row::BillCategories)
            picker->selectType = QStringLiteral("BILLCATEGORY");
        presentInSubSlot(picker, row);
        return;
    }
    }
}

void ipad_ReportControlPanelViewController::presentInSubSlot(ViewController* list, Row row)
{
    auto* navigation = new NavigationController(list);
    TabletArt::styleTabletBar(navigation);
    auto* popover = new Popover(navigation, this);
    popover->setPopoverContentSize(kListPopoverSize);
    popover->setDelegate(this);
    // The first slot holds this panel, so a list opened from it takes the second. A turn of the
    // screen closes up to that level.
    if (ShellActions* shell = m_session.shell)
        shell->presenter().hold(ShellPresenter::SecondLevel, popover);
    const QPushButton* button = rowButton(row);
    // The popover points at the row's right end, just inside its edge: a button 200 wide and 40
    // high gives the point (196, 18), mapped from the button into the panel's view.
    const QPoint end = button->mapTo(view(), QPoint(button->width() - 4, button->height() / 2 - 2));
    popover->presentPopoverFromRect(QRect(end, QSize(5, 5)), view(), Popover::ArrowDirectionLeft);
}

void ipad_ReportControlPanelViewController::clickedButtonAtIndex(ActionSheet*, int buttonIndex)
{
    ReportScreenOpener* screen = iReportViewController;
    const int kind = typeReportSeg->selectedSegmentIndex();
    const QStringList choices = sheetChoices(kind);
    // With three choices the indices 0 to 2 are taken; -1 or 3 leaves the setting as it was. The
    // text is written to the screen first, then to the panel's own label.
    if (!screen || buttonIndex < 0 || buttonIndex >= choices.size())
        return;
    screen->setSheetChoice(kind, choices.at(buttonIndex));
    sheetLabel(kind)->setText(choices.at(buttonIndex));
}
