/*
 * Puts a transaction draft on screen as a table of prebuilt cells and writes each change back into
 * the form, which holds the values. SetCellArray() asks the form which captions to show and
 * reloads the table, while showValues() only refreshes texts and controls. A tap goes through
 * chooseRow(), which focuses the amount, opens a wheel or emits rowChosen for the owner to handle.
 * Two wheels share one band at the bottom, and customerPick serves both accounts and recurrences,
 * told apart by picktype. SetCellArray() has to run before rows appear, since the caption list
 * starts empty.
 */
#include "transactions/TransactionEditPanel.h"

#include <tuple>

#include <QMouseEvent>

#include "kit/CashRegisterField.h"
#include "kit/DatePicker.h"
#include "kit/Fade.h"
#include "kit/PickerView.h"
#include "kit/PromptPresenter.h"
#include "kit/SegmentedControl.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "kit/TextField.h"
#include "model/Accounts.h"
#include "screens/Session.h"
#include "screens/common/EditorPanelParts.h"
#include "store/Clock.h"
#include "store/Context.h"
#include "transactions/TransactionEditForm.h"
#include "widgets/UICustomSwitch.h"

namespace {

using Form = TransactionEditForm;

// Used for the band, both wheels and the table's footer alike; a footer shorter than the band
// would leave the last rows stuck behind it.
constexpr int kWheelHeight = 216;
constexpr int kRecurrenceWheelWidth = 270;
constexpr int kDateWheelWidth = 320;
constexpr int kCaptionWidth = 100; // the room the cell's own caption takes
constexpr int kValueColumnEnd = 41; // the amount ends where the other rows' values do

// The shared helper takes the margin before the keep-size flag, the reverse of the order here, so
// the two are swapped on the way through.
void putBesideCaption(TableViewCell* cell, QWidget* widget, bool keepsItsSize, int rightMargin = 10)
{
    EditorPanelParts::putBesideCaption(cell, widget, kCaptionWidth, rightMargin, keepsItsSize);
}

// Captions listed here leave the panel through rowChosen, so the listener needs a matching branch
// for each of them.
bool opensAScreen(const QString& caption)
{
    return caption == Form::kPayeeRow || caption == Form::kNoteRow || caption == Form::kCategoryRow
           || caption == Form::kImageRow;
}

} // namespace

TransactionEditPanel::TransactionEditPanel(TransactionEditForm& form, Metrics metrics, QWidget* parent)
    : QWidget(parent)
    , m_form(form)
    , m_metrics(metrics)
    , m_table(new TableView(TableView::Style::Grouped, this))
{
    // A sheet wider than the table shows the table's own colour beside it.
    EditorPanelParts::fillGroupedBackground(this);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    // Room under the last row, so every row can scroll above an open wheel.
    auto* room = new QWidget;
    room->setFixedHeight(kWheelHeight);
    m_table->setTableFooterView(room);
    m_table->viewport()->installEventFilter(this);
    makeCells();

    // Both wheels are children of the band, so hiding the band takes them along without touching
    // their own shown state.
    pickerBackground = new EditorPanelParts::Band(this);
    customerPick = new PickerView(pickerBackground);
    customerPick->setDataSource(this);
    customerPick->setDelegate(this);
    datePicker = new DatePicker(DatePicker::Mode::Date, pickerBackground);
    connect(datePicker, &DatePicker::valueChanged, this, &TransactionEditPanel::dateSelected);
    pickerBackground->hide();
}

TransactionEditPanel::~TransactionEditPanel()
{
    // The table, the wheel and the field outlive this part of the panel while
    // QWidget deletes its children: none of them may call back into it.
    m_table->setDataSource(nullptr);
    m_table->setDelegate(nullptr);
    customerPick->setDataSource(nullptr);
    customerPick->setDelegate(nullptr);
    AmountText->setDelegate(nullptr);
    m_table->viewport()->removeEventFilter(this);
}

// Makes one cell for each of the twelve captions up front, shown or not. m_rows later picks from
// them, so a change of type or mode reuses the cells and their controls.
void TransactionEditPanel::makeCells()
{
    const QStringList all = {Form::kAccountRow, Form::kFromAccountRow, Form::kToAccountRow, Form::kDateRow,
                             Form::kPayeeRow,   Form::kNoteRow,        Form::kCategoryRow,  Form::kAmountRow,
                             Form::kTypeRow,    Form::kImageRow,       Form::kRecurringRow, Form::kClearRow};
    for (const QString& caption : all) {
        const bool plain = caption == Form::kAmountRow || caption == Form::kTypeRow || caption == Form::kClearRow;
        m_cells.insert(caption, EditorPanelParts::row(caption, !plain, this));
    }
    // Only the drawn label changes; the cell stays filed under its caption constant, which is what
    // lookups and taps use.
    m_cells[Form::kFromAccountRow]->setText(QStringLiteral("From Account"));
    m_cells[Form::kToAccountRow]->setText(QStringLiteral("To Account"));

    AmountText = EditorPanelParts::valueField();
    AmountText->setKeyboardType(TextField::KeyboardType::NumberPad);
    m_amountEntry = new CashRegisterField(AmountText);
    // The panel is the field's delegate, not m_amountEntry, so keystrokes arrive here and are
    // handed on in shouldChangeCharactersInRange().
    AmountText->setDelegate(this);
    putBesideCaption(m_cells[Form::kAmountRow], AmountText, false, kValueColumnEnd);

    // Segment order must follow the form's Type enum (0 expense, 1 income, 2 transfer), because
    // the index is passed to and from the form as the type itself.
    tranTypeSeg = new SegmentedControl({QStringLiteral("Expense"), QStringLiteral("Income"), QStringLiteral("Transfer")});
    tranTypeSeg->setFixedHeight(29);
    connect(tranTypeSeg, &SegmentedControl::valueChanged, this, &TransactionEditPanel::typeChosen);
    putBesideCaption(m_cells[Form::kTypeRow], tranTypeSeg, false);

    clearSwitch = new UICustomSwitch(QRect(0, 0, 90, 27));
    clearSwitch->setFixedSize(90, 27);
    connect(clearSwitch, &UICustomSwitch::valueChanged, this, [this] { m_form.isClear = clearSwitch->isOn(); });
    putBesideCaption(m_cells[Form::kClearRow], clearSwitch, true);
}

// --- Rows

void TransactionEditPanel::SetCellArray()
{
    // The caption list is replaced before reloadData(), because the row count and the cells are
    // both looked up in it.
    m_rows = m_form.rows();
    showValues();
    m_table->reloadData();
}

void TransactionEditPanel::showValues()
{
    m_cells[Form::kAccountRow]->setDetailText(m_form.accountText());
    m_cells[Form::kFromAccountRow]->setDetailText(m_form.fromAccountText());
    m_cells[Form::kToAccountRow]->setDetailText(m_form.toAccountText());
    m_cells[Form::kDateRow]->setText(m_form.dateCaption());
    m_cells[Form::kDateRow]->setDetailText(m_form.dateText());
    m_cells[Form::kPayeeRow]->setDetailText(m_form.payeeText());
    m_cells[Form::kNoteRow]->setDetailText(m_form.noteString);
    m_cells[Form::kCategoryRow]->setDetailText(m_form.categoryText());
    m_cells[Form::kRecurringRow]->setDetailText(m_form.recurringType);
    // During typing the field holds the bare editing text, and writing the formatted amount over
    // it would disturb the entry. textFieldDidEndEditing() puts the formatted text back.
    if (!AmountText->isEditing())
        AmountText->setText(m_form.amountText());
    AmountText->setReadOnly(m_form.isNeedLock);
    tranTypeSeg->setSelectedSegmentIndex(m_form.transcationClassType);
    clearSwitch->setOn(m_form.isClear);
}

// An index past the caption list gives an empty caption, which has no cell, so the answer is null
// rather than an out-of-range read.
TableViewCell* TransactionEditPanel::cellForRowAtIndexPath(TableView*, IndexPath indexPath)
{
    return m_cells.value(m_rows.value(indexPath.row));
}

void TransactionEditPanel::didSelectRowAtIndexPath(TableView*, IndexPath indexPath)
{
    chooseRow(m_rows.value(indexPath.row));
}

bool TransactionEditPanel::tapRow(const QString& caption)
{
    const int row = int(m_rows.indexOf(caption));
    return row >= 0 && m_table->tapRow(IndexPath::forRow(row, 0));
}

void TransactionEditPanel::chooseRow(const QString& caption)
{
    const int row = int(m_rows.indexOf(caption));
    // Rows that open a wheel stay selected, which marks the row the wheel is changing; the others
    // drop their selection at once.
    const bool keepsSelection = caption == Form::kAccountRow || caption == Form::kFromAccountRow
                                || caption == Form::kToAccountRow || caption == Form::kDateRow
                                || caption == Form::kRecurringRow;
    if (!keepsSelection)
        m_table->deselectRowAtIndexPath(IndexPath::forRow(row, 0), true);
    // Ending the edit also restores the formatted amount before a wheel or another screen opens.
    // The Amount row is left out because its tap starts or continues the typing.
    if (caption != Form::kAmountRow)
        hideKeyBoard();

    if (caption == Form::kAmountRow) {
        // A locked amount refuses to begin editing, so the wheels are closed and the row scrolled
        // here as well, not just in textFieldDidBeginEditing().
        AmountText->becomeFirstResponder();
        hideWheels();
        scrollAmountRowIntoView();
    } else if (caption == Form::kAccountRow) {
        openAccountWheel(Form::AccountOfEntry);
    } else if (caption == Form::kFromAccountRow) {
        openAccountWheel(Form::FromAccount);
    } else if (caption == Form::kToAccountRow) {
        openAccountWheel(Form::ToAccount);
    } else if (caption == Form::kDateRow) {
        openDateWheel();
        setScrollViewOffSetByTableView(row);
    } else if (caption == Form::kRecurringRow) {
        openRecurrenceWheel();
        setScrollViewOffSetByTableView(row);
    } else if (caption == Form::kTypeRow) {
        hideWheels();
    } else if (opensAScreen(caption)) {
        hideWheels();
        emit rowChosen(caption);
    }
}

void TransactionEditPanel::setScrollViewOffSetByTableView(int row)
{
    // Indexes count from 0: index 3, the fourth row, stays where it is, and index 4 is scrolled
    // up.
    if (row > 3)
        m_table->scrollToRowAtIndexPath(IndexPath::forRow(row, 0), TableView::ScrollPosition::Top, true);
}

// The amount is typed with the wheels away and no keyboard over the form:
// its row only has to be in view. Scrolled to the top, it would take the
// rows above under the bar and show the room kept for a wheel below.
void TransactionEditPanel::scrollAmountRowIntoView()
{
    const int row = int(m_rows.indexOf(Form::kAmountRow));
    if (row >= 0)
        m_table->scrollToRowAtIndexPath(IndexPath::forRow(row, 0), TableView::ScrollPosition::None, true);
}

// --- Wheels

void TransactionEditPanel::openAccountWheel(int slot)
{
    // The slot and picktype are stored before the wheel is filled, as didSelectRow() reads them to
    // decide which field a turn of the wheel writes.
    accountFormPickType = slot;
    picktype = 0;
    m_pickItemArray = m_form.accountNames();
    customerPick->reloadAllComponents();
    const auto accountSlot = Form::AccountSlot(slot);
    // An empty slot takes the first account as soon as the wheel opens, so the row and the wheel
    // agree even if the user never turns it.
    if (!m_form.accountIn(accountSlot)) {
        m_form.ensureAccountIn(accountSlot);
        showValues();
    }
    // With no accounts the position is -1 and the wheel opens without a selection.
    const int position = int(m_form.accountArray().indexOf(m_form.accountIn(accountSlot)));
    if (position >= 0)
        customerPick->selectRow(position, 0);
    showWheel(customerPick);
}

void TransactionEditPanel::openRecurrenceWheel()
{
    picktype = 3;
    m_pickItemArray = Form::cycleTypeArray();
    customerPick->reloadAllComponents();
    // A name not in the list, such as an empty one, gives -1, which qMax turns into 0: the wheel
    // then starts on "No Recurring".
    customerPick->selectRow(qMax(0, int(m_pickItemArray.indexOf(m_form.recurringType))), 0);
    showWheel(customerPick);
}

void TransactionEditPanel::openDateWheel()
{
    datePicker->setDate(m_form.bgdate.isValid() ? m_form.bgdate : Clock::now());
    showWheel(datePicker);
}

void TransactionEditPanel::showWheel(QWidget* wheel)
{
    // The band fades in with its wheel; over a band already up, one wheel
    // fades into the other.
    const bool bandUp = Fade::isShown(pickerBackground);
    for (QWidget* each : {static_cast<QWidget*>(customerPick), static_cast<QWidget*>(datePicker)}) {
        if (bandUp)
            Fade::fade(each, each == wheel);
        else
            Fade::setShown(each, each == wheel);
    }
    Fade::fade(pickerBackground, true);
    // The band is a sibling of the table and has to be raised to lie over its rows.
    pickerBackground->raise();
}

void TransactionEditPanel::hideWheels()
{
    Fade::fade(pickerBackground, false);
}

// hideWheels() fades just the band and leaves each wheel's own state alone, so both have to be
// asked: a wheel may count as shown inside a hidden band.
bool TransactionEditPanel::wheelShown() const
{
    return Fade::isShown(pickerBackground) && Fade::isShown(customerPick);
}

bool TransactionEditPanel::dateWheelShown() const
{
    return Fade::isShown(pickerBackground) && Fade::isShown(datePicker);
}

void TransactionEditPanel::didSelectRow(PickerView*, int row, int)
{
    if (row < 0 || row >= m_pickItemArray.size())
        return;
    if (picktype == 3) {
        m_form.recurringType = m_pickItemArray[row];
    } else {
        // The accounts are fetched again rather than kept from the opening of the wheel, so the
        // row is checked against this list too, not just against the names on the wheel.
        const QList<Accounts*> accounts = m_form.accountArray();
        if (row < accounts.size())
            m_form.setAccountIn(Form::AccountSlot(accountFormPickType), accounts[row]);
    }
    showValues();
}

void TransactionEditPanel::dateSelected()
{
    m_form.bgdate = datePicker->date();
    showValues();
}

// --- Type

void TransactionEditPanel::typeChosen(int segment)
{
    // Typing ends before the type changes; otherwise showValues() would skip the amount field
    // because it is still being edited.
    hideKeyBoard();
    // The table is reloaded only when the new type shows different rows; otherwise refreshing the
    // values is enough.
    if (m_form.setTransactionType(segment))
        SetCellArray();
    else
        showValues();
    hideWheels();
}

// --- The amount field

void TransactionEditPanel::hideKeyBoard()
{
    if (AmountText->isEditing())
        AmountText->resignFirstResponder();
}

bool TransactionEditPanel::textFieldShouldBeginEditing(TextField*)
{
    return !m_form.isNeedLock;
}

void TransactionEditPanel::textFieldDidBeginEditing(TextField*)
{
    AmountText->setText(m_form.amountEditingText());
    hideWheels();
    scrollAmountRowIntoView();
}

bool TransactionEditPanel::shouldChangeCharactersInRange(TextField*, TextRange range, const QString& replacement)
{
    // The entry helper applies the keystroke, and false keeps the field from inserting it a second
    // time. The form follows each key: an entry standing at 537 cents makes amountNum 5.37.
    m_amountEntry->enter(range, replacement);
    m_form.amountNum = Money::fromCents(m_amountEntry->amount().cents());
    return false;
}

void TransactionEditPanel::textFieldDidEndEditing(TextField*)
{
    AmountText->setText(m_form.amountText());
}

// --- Validation and save

bool TransactionEditPanel::validateWithAlert()
{
    const QString problem = m_form.validate();
    if (problem.isEmpty())
        return true;
    PromptPresenter::alert(QStringLiteral("Note"), problem, nullptr, QStringLiteral("OK"));
    return false;
}

SaveOutcome TransactionEditPanel::saveWithAlert()
{
    // Ends the typing first, so the later showValues() is free to refresh the amount field.
    hideKeyBoard();
    // What a save changes in the form; a failed action has undone the records
    // it points at, so the form goes back to what it held before.
    auto changedBySave = [this] {
        // std::tie yields references to the form's fields, while the tuple below copies their
        // values. Both must list the same fields in the same order, or the restore would put
        // values into the wrong places.
        return std::tie(m_form.transaction, m_form.thisTransisBeenDelete, m_form.payees, m_form.payeeString,
                        m_form.recurringType, m_form.isRule, m_form.bgdate);
    };
    const auto before = std::tuple(m_form.transaction, m_form.thisTransisBeenDelete, m_form.payees,
                                   m_form.payeeString, m_form.recurringType, m_form.isRule, m_form.bgdate);
    const SaveOutcome outcome = m_form.session().actions.save([&] { return m_form.save(); });
    if (!outcome) {
        changedBySave() = before;
        // Gone links are dropped after the restore; done earlier, the restore would bring the
        // dropped pointers back.
        if (outcome.linkIsGone() && m_form.forgetGoneLinks())
            showValues();
        return outcome;
    }
    showValues();
    // Emitted on success only, so listeners may treat the record as stored.
    emit saved();
    return outcome;
}

// --- Layout

bool TransactionEditPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        // A press on a row is left to chooseRow(), which decides itself what to close. The event
        // is passed on in either case, so the table still handles it.
        if (!m_table->indexPathForRowAtPoint(point).isValid()) {
            hideKeyBoard();
            hideWheels();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TransactionEditPanel::resizeEvent(QResizeEvent*)
{
    // Caps the table at the metric width and centres it: a tablet panel 540 wide gets a 480 table
    // starting at 30, a phone panel 320 wide is filled from 0.
    const int tableWidth = qMin(width(), m_metrics.width);
    m_table->setGeometry((width() - tableWidth) / 2, 0, tableWidth, height());
    pickerBackground->setGeometry(0, height() - kWheelHeight, width(), kWheelHeight);
    customerPick->setGeometry((width() - kRecurrenceWheelWidth) / 2, 0, kRecurrenceWheelWidth, kWheelHeight);
    datePicker->setGeometry((width() - kDateWheelWidth) / 2, 0, kDateWheelWidth, kWheelHeight);
}
