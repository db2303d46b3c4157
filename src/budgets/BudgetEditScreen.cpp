/*
 * Shows a BudgetEditForm as a table of rows and writes each choice straight into it. loadView()
 * builds the widgets, viewDidLoad() creates the form and connects the controls, and the table link
 * comes last because the rows depend on the form. Choices come back through the setters that
 * pushed screens call, or on the tablet through didSelectRow() and dateSelected(). save() checks
 * the draft and leads to saveAction(), which runs the form's save and decides from the outcome
 * whether the editor closes.
 */
#include "budgets/BudgetEditScreen.h"

#include <QTimer>

#include "budgets/BudgetAmountEntry.h"
#include "budgets/BudgetScreenParts.h"
#include "budgets/ipad_CategoryTableListSelectViewController.h"
#include "kit/ActivityIndicatorView.h"
#include "kit/BarButton.h"
#include "kit/DatePicker.h"
#include "kit/Fade.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/PickerView.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "kit/TextField.h"
#include "model/Category.h"
#include "screens/Session.h"
#include "screens/TabletArt.h"
#include "screens/common/WheelPicker.h"
#include "screens/common/WheelPickerRules.h"
#include "services/MediumDateStyle.h"
#include "store/Context.h"
#include "widgets/UICustomSwitch.h"

namespace {

constexpr int kSheetWidth = 502;
constexpr int kWheelTop = 262;
const QSize kWheel(320, 216);

// A sheet's bar button: the image at the size the sheet gives it.
BarButton* sheetButton(const QString& image, const QSize& size)
{
    BarButton* button = BarButton::withImage(image);
    button->setFixedSize(size);
    return button;
}

} // namespace

// `addMode` is only the starting value of `typeOftodo`; an opener can replace it until the view
// loads, when startForm() reads it.
BudgetEditScreen::BudgetEditScreen(Session& session, BudgetEditForm::Device device, const QString& addMode,
                                   QObject* parent)
    : ViewController(parent)
    , typeOftodo(addMode)
    , m_session(session)
    , m_device(device)
{
}

BudgetEditScreen::~BudgetEditScreen() = default;

const QStringList& BudgetEditScreen::cycleTypeArray()
{
    // Built once, on first use. The remaining cycles keep their order, and a row of the tablet's
    // wheel is an index into this list.
    static const QStringList list = [] {
        QStringList cycles = WheelPickerRules::budgetCycles();
        cycles.removeOne(QStringLiteral("Every 4 Weeks"));
        return cycles;
    }();
    return list;
}

QWidget* BudgetEditScreen::loadView()
{
    m_page = BudgetScreenParts::plainPanel(nullptr, BudgetScreenParts::kPageBackground);
    if (!onPhone())
        m_page->resize(kSheetWidth, 520);
    // Assigns only the BudgetEditRows base of this screen, which fills nameCell, amountText and
    // the other inherited pointers. It needs m_page, the parent of the cells.
    static_cast<BudgetEditRows&>(*this) = BudgetEditRows::make(m_page);
    mytableView = new TableView(TableView::Style::Grouped, m_page);
    if (onPhone()) {
        indicatorView = new ActivityIndicatorView(m_page);
        indicatorView->setGeometry(140, 280, 40, 40);
        return m_page;
    }
    mytableView->setGeometry(0, 0, kSheetWidth, kWheelTop);
    // Both wheels share one frame, as only one is shown at a time: x is (502 - 320) / 2 = 91 and y
    // is 262 + 20 = 282, so the bottom is at 498, inside the sheet's height of 520.
    const QRect wheelFrame(QPoint((kSheetWidth - kWheel.width()) / 2, kWheelTop + 20), kWheel);
    selectPicker = new PickerView(m_page);
    selectPicker->setGeometry(wheelFrame);
    datePicker = new DatePicker(DatePicker::Mode::Date, m_page);
    datePicker->setGeometry(wheelFrame);
    return m_page;
}

void BudgetEditScreen::viewDidLoad()
{
    // First, because the title, the switch, the amount field and the wheels all read the form.
    startForm();
    setUpBar();
    rolloverSwitch->setOn(m_form->isRollover);
    connect(rolloverSwitch, &UICustomSwitch::valueChanged, this, [this] { m_form->isRollover = rolloverSwitch->isOn(); });
    // The field reads and writes the amount through these two callbacks, so the form stays the one
    // place that save() takes it from.
    m_amountEntry = new BudgetAmountEntry(
        amountText, *m_session.zvnc, [this] { return m_form->budgetAmount; },
        [this](Money amount) { m_form->budgetAmount = amount; });
    if (onPhone()) {
        indicatorView->stopAnimating();
    } else {
        m_amountEntry->setEmptyWhenZero(true);
        // The tablet fills its rows here, since its viewWillAppear() returns before doing so; the
        // phone fills them on each appearance.
        initControlStyleAndEvent();
        setUpTabletWheels();
    }
    m_tableLink.link(mytableView, this);
}

void BudgetEditScreen::startForm()
{
    m_form = std::make_unique<BudgetEditForm>(*m_session.context, *m_session.zvdc, *m_session.zvnc);
    // An "EDIT" mode without a budget falls through to a new draft, so startEdit() is never given
    // null.
    if (typeOftodo.endsWith(QLatin1String("EDIT")) && budgetTemplate)
        m_form->startEdit(budgetTemplate);
    else
        m_form->startAdd();
    // Neither start method touches the device, so setting it afterwards holds for the life of the
    // form.
    m_form->device = m_device;
}

void BudgetEditScreen::setUpBar()
{
    // Taken from the form rather than from `typeOftodo`, so an "EDIT" without a budget is titled
    // as the new budget it is.
    const QString title = m_form->typeOftodo == BudgetEditForm::Mode::Edit ? QStringLiteral("Edit Budget")
                                                                           : QStringLiteral("New Budget");
    if (onPhone()) {
        const BudgetScreenParts::BarButtons bar = BudgetScreenParts::styleBar(
            this, title, QStringLiteral("btn_Cancel.png"), QStringLiteral("btn_save.png"));
        connect(bar.left, &QAbstractButton::clicked, this, &BudgetEditScreen::cancel);
        connect(bar.right, &QAbstractButton::clicked, this, &BudgetEditScreen::save);
        return;
    }
    navigationItem()->setTitleView(TabletArt::barTitle(title, 200));
    BarButton* cancelButton = sheetButton(QStringLiteral("ipad_btn_cancel.png"), QSize(52, 28));
    BarButton* saveButton = sheetButton(QStringLiteral("ipad_btn_save.png"), QSize(46, 28));
    connect(cancelButton, &QAbstractButton::clicked, this, &BudgetEditScreen::cancel);
    connect(saveButton, &QAbstractButton::clicked, this, &BudgetEditScreen::save);
    navigationItem()->setLeftBarButton(cancelButton);
    navigationItem()->setRightBarButton(saveButton);
}

void BudgetEditScreen::setUpTabletWheels()
{
    // The cycle wheel is hidden and starts on its first row whatever the
    // budget's cycle; the date wheel shows the start date.
    selectPicker->hide();
    m_cycleWheelShown = false;
    // Set before the signal is connected, so the initial date does not come back through
    // dateSelected().
    datePicker->setDate(m_form->budgetStartDate);
    connect(datePicker, &DatePicker::valueChanged, this, &BudgetEditScreen::dateSelected);
    // Filled before the wheel gets its data source, which counts and names its rows from this
    // list.
    pickItemArray = cycleTypeArray();
    selectPicker->setDataSource(this);
    selectPicker->setDelegate(this);
    selectPicker->reloadAllComponents();
}

void BudgetEditScreen::viewWillAppear(bool)
{
    if (!onPhone()) {
        TabletArt::showTabletBar(this);
        return;
    }
    BudgetScreenParts::showBarBackground(this);
    initControlStyleAndEvent();
}

// Copies the draft into the rows, so the draft must be up to date before the call. On the phone
// the table is 250 high for five rows of 42 (210) and 200 for four (168).
void BudgetEditScreen::initControlStyleAndEvent()
{
    nameCell->setDetailText(m_form->tmpCategory ? m_form->tmpCategory->categoryName() : QString());
    m_amountEntry->showAmount();
    cycleCell->setDetailText(m_form->lastBudgetCycleType);
    dateCell->setDetailText(dateText(m_form->budgetStartDate));
    if (onPhone()) {
        // The phone's rows come back from pushed screens: the table grows
        // with the rollover row.
        mytableView->setGeometry(0, 5, 320, m_form->hasCycle() ? 250 : 200);
        mytableView->reloadData();
    }
}

QString BudgetEditScreen::dateText(const QDateTime& date) const
{
    return onPhone() ? MediumDateStyle::rowDate(date) : WheelPickerRules::dateText(date);
}

QString BudgetEditScreen::lastBudgetCycleType() const
{
    return m_form->lastBudgetCycleType;
}

// Changes the draft only. The row's text is set apart, by setCycleCaption(), and the number of
// rows follows when this screen next appears.
void BudgetEditScreen::setLastBudgetCycleType(const QString& cycle)
{
    m_form->lastBudgetCycleType = cycle;
}

void BudgetEditScreen::setCycleCaption(const QString& text)
{
    cycleCell->setDetailText(text);
}

QDateTime BudgetEditScreen::budgetStartDate() const
{
    return m_form->budgetStartDate;
}

void BudgetEditScreen::setBudgetStartDate(const QDateTime& date)
{
    m_form->budgetStartDate = date;
}

QList<Category*> BudgetEditScreen::offeredCategories() const
{
    // The form exists only once the view has loaded; before that the list is empty, and
    // chosenCategory() and the row count answer in the same way.
    return m_form ? m_form->offeredCategories() : QList<Category*>();
}

const Category* BudgetEditScreen::chosenCategory() const
{
    return m_form ? m_form->tmpCategory : nullptr;
}

// Needs the loaded view, as it uses both the form and the cell. Null clears the category and
// blanks its row.
void BudgetEditScreen::setTmpCategory(Category* category)
{
    m_form->tmpCategory = category;
    nameCell->setDetailText(category ? category->categoryName() : QString());
}

int BudgetEditScreen::numberOfRowsInSection(TableView*, int)
{
    return m_form ? m_form->numberOfRows() : 0;
}

TableViewCell* BudgetEditScreen::cellForRowAtIndexPath(TableView*, IndexPath indexPath)
{
    return at(indexPath.row);
}

void BudgetEditScreen::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.row == 1) {
        amountText->becomeFirstResponder();
        return;
    }
    // Row 4, the rollover, is worked by its switch and opens nothing.
    if (indexPath.row < 0 || indexPath.row > 3)
        return;
    // Ends typing in the amount field before a list or wheel takes over.
    amountText->resignFirstResponder();
    if (indexPath.row == 0) {
        BudgetCategoryTableListSelectViewController* picker =
            onPhone() ? new BudgetCategoryTableListSelectViewController(m_session)
                      : new ipad_CategoryTableListSelectViewController(m_session);
        // The list gets its way back to this screen before it is pushed; it asks for the offered
        // categories and returns its choice through it.
        picker->budgetEditView = this;
        navigationController()->push(picker, true);
        return;
    }
    const bool cycle = indexPath.row == 2;
    if (!onPhone()) {
        showWheel(cycle);
        return;
    }
    auto* wheel = new PickerSelectViewController(m_session);
    wheel->budgetEditViewController = this;
    wheel->setPSType(cycle ? WheelPickerRules::BudgetCycle : WheelPickerRules::StartDate);
    navigationController()->push(wheel, true);
}

void BudgetEditScreen::showWheel(bool cycle)
{
    // Does nothing when the wanted wheel is already up, so a second tap on the same row does not
    // fade it again. isVisibleTo() asks about the wheel within the page, whether or not the page
    // itself is on screen.
    if (m_cycleWheelShown == cycle && (cycle ? selectPicker : static_cast<QWidget*>(datePicker))->isVisibleTo(m_page))
        return;
    m_cycleWheelShown = cycle;
    Fade::fade(selectPicker, cycle);
    Fade::fade(datePicker, !cycle);
}

void BudgetEditScreen::didSelectRow(PickerView*, int row, int)
{
    // A row outside the list reads as an empty string and is ignored.
    const QString chosen = pickItemArray.value(row);
    if (chosen.isEmpty())
        return;
    // Read before the draft changes. The table must find the new row count when the row is
    // inserted or deleted: going from "No Cycle" to a cycle turns 4 rows into 5 and inserts row 4,
    // while going from one cycle to another changes no rows.
    const bool hadCycle = m_form->hasCycle();
    m_form->lastBudgetCycleType = chosen;
    cycleCell->setDetailText(chosen);
    // The rollover row comes and goes with the cycle.
    const IndexPath rolloverRow = IndexPath::forRow(4, 0);
    if (!hadCycle && m_form->hasCycle())
        mytableView->insertRowsAtIndexPaths({rolloverRow});
    else if (hadCycle && !m_form->hasCycle())
        mytableView->deleteRowsAtIndexPaths({rolloverRow});
}

void BudgetEditScreen::dateSelected()
{
    m_form->budgetStartDate = datePicker->date();
    dateCell->setDetailText(dateText(datePicker->date()));
}

void BudgetEditScreen::save()
{
    // Typing ends before the draft is checked.
    amountText->resignFirstResponder();
    if (!m_session.actions.checked(m_form->validate()))
        return;
    if (!onPhone()) {
        saveAction();
        return;
    }
    indicatorView->startAnimating();
    // The zero timer lets the event loop draw the indicator before the save blocks it. With this
    // screen as its context, the call is dropped if the screen is destroyed first.
    QTimer::singleShot(0, this, &BudgetEditScreen::saveAction);
}

void BudgetEditScreen::saveAction()
{
    // A budget deleted since Save was pressed (in the turn before this one
    // too) fails the save itself: the runner says so and the editor closes.
    const SaveOutcome outcome = m_session.actions.save([&] { return m_form->save(); });
    // Only the phone creates the indicator, so it is null on the tablet.
    if (indicatorView)
        indicatorView->stopAnimating();
    // afterSave() runs before the editor is dismissed. After a failure the form drops a budget
    // that was undone, so that the next Save inserts one again.
    if (outcome.isSaved())
        afterSave();
    else
        m_form->forgetUnsavedBudget();
    if (outcome.closesEditor())
        dismissModal(true);
    else if (outcome.linkIsGone() && m_form->forgetGoneLinks())
        mytableView->reloadData();
}

void BudgetEditScreen::cancel()
{
    // Nothing needs undoing, since the choices live only in the form.
    dismissModal(true);
}
