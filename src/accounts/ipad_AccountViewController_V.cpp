/*
 * Draws the account rows and chart of another object, reached only through the AccountListOpener
 * interface, and sends taps back to it. Each refill there redraws the table and chart here through
 * a callback registered in viewDidLoad. The opener has to be set before the view loads, since the
 * chart source and that callback are taken from it then. Choosing a row or opening an editor also
 * closes the popover.
 */
#include "accounts/ipad_AccountViewController_V.h"

#include <QVBoxLayout>

#include "accounts/ipad_AccountCell.h"
#include "kit/ActionSheet.h"
#include "kit/BarButton.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/Popover.h"
#include "kit/TableView.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/common/AccountsArt.h"
#include "widgets/ChartView.h"
#include "widgets/ChartViewDelegate.h"

namespace {
const QString kCell = QStringLiteral("AccountCell_V");
} // namespace

ipad_AccountViewController_V::ipad_AccountViewController_V(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setTitle(QStringLiteral("Accounts"));
}

ipad_AccountViewController_V::~ipad_AccountViewController_V() = default;

QWidget* ipad_AccountViewController_V::loadView()
{
    auto* root = new QWidget;
    AccountsArt::fillBackground(root, Palette::surface);
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    topView = new QWidget;
    auto* top = new QVBoxLayout(topView);
    top->setContentsMargins(0, 0, 0, 0);
    myTableView = new TableView(TableView::Style::Plain);
    top->addWidget(myTableView);
    column->addWidget(topView, 1);
    bottomView = new QWidget;
    bottomView->setFixedHeight(200);
    AccountsArt::fillBackground(bottomView, Palette::darkPanel);
    // The chart leaves 8 points at each side of the 320-wide popover (8 + 304 + 8) and 10 above
    // and below in the 200-high panel (10 + 180 + 10).
    chart = new ChartView(QRect(8, 10, 304, 180), bottomView);
    column->addWidget(bottomView);
    return root;
}

void ipad_AccountViewController_V::viewDidLoad()
{
    if (iAccountViewController) {
        // This screen owns the source, while the chart below gets a bare pointer to it. Without an
        // opener that pointer is null.
        m_chartSource = iAccountViewController->makeAccountChartSource();
        // The module fills its rows again after every change to the store.
        iAccountViewController->whenAccountsRefilled(this, [this] {
            myTableView->reloadData();
            if (chart)
                chart->reDraw();
        });
    }
    chart->chartType = 1;
    chart->delegate = m_chartSource.get();
    chart->isBaselineFloating = true;
    chart->isStretch = true;
    navigationItem()->setTitleView(AccountsArt::titleLabel(QStringLiteral("Accounts"), 100));
    m_editButton = BarButton::withText(QStringLiteral("Edit"));
    connect(m_editButton, &BarButton::clicked, this, [this] { setEditing(!myTableView->isEditing()); });
    navigationItem()->setRightBarButton(m_editButton);
    // In edit mode a tap on an account opens its editor.
    myTableView->setAllowsSelectionDuringEditing(true);
    myTableView->setDataSource(this);
    myTableView->setDelegate(this);
}

void ipad_AccountViewController_V::viewWillAppear(bool)
{
    // The rows are loaded first, because reselect needs them in place to mark one.
    myTableView->reloadData();
    chart->reDraw();
    reselect();
}

void ipad_AccountViewController_V::reselect()
{
    if (!iAccountViewController)
        return;
    if (const IndexPath chosen = iAccountViewController->lastChosenAccountRow(); chosen.isValid())
        myTableView->selectRowAtIndexPath(chosen, true);
}

void ipad_AccountViewController_V::setEditing(bool editing)
{
    m_editButton->setText(editing ? QStringLiteral("Done") : QStringLiteral("Edit"));
    // The mode changes before the reload, since each cell is filled according to isEditing. The
    // chosen row is marked again only on leaving edit mode.
    myTableView->setEditing(editing, true);
    myTableView->reloadData();
    if (!editing)
        reselect();
}

void ipad_AccountViewController_V::closePopover()
{
    // The module holds this popover at the first level, so that is the level to close.
    if (ShellActions* shell = m_session.shell)
        shell->presenter().close(ShellPresenter::FirstLevel);
}

int ipad_AccountViewController_V::numberOfRowsInSection(TableView*, int)
{
    // Without an opener there are no rows, which is why cellForRowAtIndexPath can use the opener
    // without checking it.
    return iAccountViewController ? iAccountViewController->accountRowCount() : 0;
}

TableViewCell* ipad_AccountViewController_V::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    auto* cell = static_cast<ipad_AccountCell*>(tableView->dequeueReusableCellWithIdentifier(kCell));
    if (!cell)
        cell = new ipad_AccountCell(kCell, true);
    iAccountViewController->fillAccountRow(cell, indexPath.row, tableView->isEditing());
    return cell;
}

bool ipad_AccountViewController_V::canEditRowAtIndexPath(TableView*, IndexPath indexPath)
{
    // The "All" row has no account, so it can be neither edited nor deleted.
    return iAccountViewController && iAccountViewController->accountAtRow(indexPath.row);
}

TableViewCellEditingStyle ipad_AccountViewController_V::editingStyleForRowAtIndexPath(TableView* tableView,
                                                                                       IndexPath indexPath)
{
    return canEditRowAtIndexPath(tableView, indexPath) ? TableViewCellEditingStyle::Delete
                                                       : TableViewCellEditingStyle::None;
}

void ipad_AccountViewController_V::commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath)
{
    // The module remembers the row, but the sheet opens over this view and its answer comes to
    // clickedButtonAtIndex here.
    if (style == TableViewCellEditingStyle::Delete && iAccountViewController)
        iAccountViewController->askToDeleteAccount(indexPath.row, view(), this);
}

int ipad_AccountViewController_V::heightForRowAtIndexPath(TableView*, IndexPath)
{
    return 67;
}

void ipad_AccountViewController_V::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    if (tableView->isEditing()) {
        // In edit mode a tap does the same as the accessory button and leaves the module's chosen
        // row as it was.
        accessoryButtonTappedForRowWithIndexPath(tableView, indexPath);
        return;
    }
    if (iAccountViewController)
        iAccountViewController->chooseAccountRow(indexPath.row);
    chart->reDraw();
    // Closing comes last, after the module has taken the choice and the chart is redrawn.
    closePopover();
}

void ipad_AccountViewController_V::accessoryButtonTappedForRowWithIndexPath(TableView*, IndexPath indexPath)
{
    // A local copy of the opener, so that opening the editor does not depend on this screen's
    // member once the popover is closed.
    AccountListOpener* module = iAccountViewController;
    Accounts* account = module ? module->accountAtRow(indexPath.row) : nullptr;
    if (!account)
        return;
    closePopover();
    module->openAccountEditor(account);
}

void ipad_AccountViewController_V::clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex)
{
    if (buttonIndex != actionSheet->destructiveButtonIndex() || !iAccountViewController)
        return;
    // Needs no row, because askToDeleteAccount left the index in the module's state.
    iAccountViewController->deleteAccountAtDeleteIndex();
}
