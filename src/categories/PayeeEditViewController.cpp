/*
 * Puts a PayeeEditForm on screen as a table of fixed rows and carries each change back into it.
 * loadView() fills the form, builds the cells with their controls and then copies the form's
 * values into them. After that the controls and the pushed pickers write to the form as the user
 * works, so save() reads the form and not the widgets. The editor kind chosen in the constructor
 * decides the bar, the row widths and which picker or memo screen is pushed.
 */
#include "categories/PayeeEditViewController.h"

#include <QLabel>
#include <QVBoxLayout>

#include "categories/SettingPayeePickers.h"
#include "kit/BarButton.h"
#include "kit/CashRegisterField.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/SegmentedControl.h"
#include "kit/StaticTableDataSource.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "kit/TextField.h"
#include "screens/EditorPlacement.h"
#include "screens/Session.h"
#include "screens/ShellArt.h"
#include "screens/TabletArt.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/CategoryArt.h"
#include "screens/common/CategoryPicker.h"
#include "screens/common/NotesEditor.h"
#include "services/ZVNormalClass.h"
#include "widgets/UICustomSwitch.h"

namespace {

constexpr int kRowHeight = CategoryArt::kEditorRowHeight;
const QColor kExpense = Palette::expense;
const QColor kIncome = Palette::income;

} // namespace

// The form starts in add mode. An opener that wants to edit must change typeOftodo and set payees
// before the view loads, because loadView() fills the form and viewDidLoad() takes the title from
// that mode.
PayeeEditViewController::PayeeEditViewController(Session& session, Editor editor, QObject* parent)
    : ViewController(parent)
    , form(session, editor)
    , m_session(session)
{
    form.typeOftodo = form.addMode();
}

// Defined here, where StaticTableDataSource is a complete type; the header only declares it, and
// the unique_ptr needs the full type to delete it.
PayeeEditViewController::~PayeeEditViewController() = default;

int PayeeEditViewController::formWidth() const
{
    return editor() == Editor::TabletEntry ? 480 : 320;
}

QWidget* PayeeEditViewController::loadView()
{
    QWidget* root = CategoryArt::editorPage();
    form.fill();

    // The cell builder borrows this local list by reference, so it may run only during this call.
    // The tap handler runs later and therefore asks for the list again.
    const QList<Row> rows = PayeeEditForm::rows();
    m_rows = CategoryArt::editorRows(
        int(rows.size()), [this, &rows](int row) { return makeCell(rows.at(row)); },
        [this](int row) { tapRow(PayeeEditForm::rows().value(row)); });

    showCellTable = new TableView(TableView::Style::Plain, root);
    showCellTable->setFixedHeight(kRowHeight * int(rows.size()) + 1);
    // The form spans the page it is shown in (the tablet's settings page is
    // a little wider than a phone).
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 10, 0, 0);
    column->addWidget(showCellTable);
    column->addStretch(1);
    showCellTable->setDataSource(m_rows.get());
    showCellTable->setDelegate(m_rows.get());
    // Comes after the rows are built, since showValues() writes to controls that makeCell()
    // creates.
    showValues();
    return root;
}

// Builds one row and stores its controls in the members that showValues(), showType() and the
// picker callbacks write to. Value columns start at 95 and stop 30 short of the form's width: 355
// wide on a 480 form, 195 on a 320 one.
TableViewCell* PayeeEditViewController::makeCell(Row row)
{
    TableViewCell* cell = CategoryArt::editorCell();
    const int width = formWidth();
    const int valueX = 95;
    const int valueWidth = width - valueX - 30;
    auto valueLabel = [&] {
        return AccountsArt::label(cell->contentView(), QRect(valueX, 0, valueWidth, kRowHeight), AccountsArt::bold(15),
                                  AccountsArt::kNameText);
    };
    switch (row) {
    case Row::Type: {
        // All three captions are made in the one cell, and showType() leaves just the one for the
        // current type visible.
        auto typeLabel = [&](const QString& text, const QColor& color) {
            QLabel* label = CategoryArt::rowCaption(text, cell);
            AccountsArt::setTextColor(label, color);
            return label;
        };
        ExpenseTypeLabel = typeLabel(QStringLiteral("Expense"), kExpense);
        IncomeTypeLabel = typeLabel(QStringLiteral("Income"), kIncome);
        TransferTypeLabel = typeLabel(QStringLiteral("Transfer"), AccountsArt::kDimText);
        // The segments must keep the order of PayeeEditForm::Type, because the segment index is
        // used directly as the type: 0 expense, 1 income, 2 transfer.
        tranTypeSeg = new SegmentedControl({QStringLiteral("Expense"), QStringLiteral("Income"), QStringLiteral("Transfer")},
                                           cell->contentView());
        tranTypeSeg->setGeometry(valueX, 7, valueWidth + 20, 30);
        tranTypeSeg->setTintColor(ShellArt::kNavBar);
        connect(tranTypeSeg, &SegmentedControl::valueChanged, this, &PayeeEditViewController::tranTypeSegAction);
        break;
    }
    case Row::Name:
        nameText = CategoryArt::nameRow(cell, QStringLiteral("Payee name"), valueWidth + 20);
        // Each edit goes straight to the form, so a save does not depend on the field having lost
        // focus.
        connect(nameText, &TextField::editingChanged, this, [this] { form.nameText = nameText->text(); });
        break;
    case Row::Category:
        CategoryArt::rowCaption(QStringLiteral("Category"), cell);
        CategoryLabel = valueLabel();
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
        break;
    case Row::Note:
        CategoryArt::rowCaption(QStringLiteral("Memo"), cell);
        noteLabel = valueLabel();
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
        break;
    case Row::Amount:
        CategoryArt::rowCaption(QStringLiteral("Amount"), cell);
        AmountText = new TextField(cell->contentView());
        AmountText->setGeometry(valueX, 0, valueWidth + 10, kRowHeight);
        AmountText->setBorderStyle(TextField::BorderStyle::None);
        AmountText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        AmountText->setFont(AccountsArt::bold(15));
        AmountText->setPlaceholderText(QStringLiteral("0.00"));
        AmountText->setKeyboardType(TextField::KeyboardType::NumberPad);
        m_amountEntry = new CashRegisterField(AmountText);
        // Makes shouldChangeCharactersInRange() see each edit of this field, which is how typed
        // digits reach m_amountEntry and the form.
        AmountText->setDelegate(this);
        // While editing, the field shows the plain decimal text, and a zero becomes empty so that
        // the placeholder shows. When editing ends, the formatted amount is put back from the
        // form.
        connect(AmountText, &TextField::editingDidBegin, this, [this] {
            showCellTable->clearSelection();
            AmountText->setText(form.amountNum.isZero() ? QString() : form.amountNum.decimalText());
        });
        connect(AmountText, &TextField::editingDidEnd, this,
                [this] { AmountText->setText(m_session.zvnc->formatterString(form.amountNum)); });
        break;
    case Row::Clear:
        CategoryArt::rowCaption(QStringLiteral("Cleared"), cell);
        // The switch is 90 wide, so it ends at 440 on the 480 form and at 300 on the 320 ones.
        customerSwitch = new UICustomSwitch(QRect(editor() == Editor::TabletEntry ? 350 : 210, 8, 90, 27),
                                            cell->contentView());
        connect(customerSwitch, &UICustomSwitch::valueChanged, this, [this] { form.isClear = customerSwitch->isOn(); });
        break;
    }
    return cell;
}

// Copies the whole form into the controls, both on loading and after a save that dropped a deleted
// category. Needs all rows built.
void PayeeEditViewController::showValues()
{
    nameText->setText(form.nameText);
    // A zero amount stays blank for a new payee, leaving the placeholder, but is written out for
    // an existing one.
    AmountText->setText(form.amountNum.isZero() && !form.isEditMode() ? QString()
                                                                      : m_session.zvnc->formatterString(form.amountNum));
    CategoryLabel->setText(form.CategoryLabel);
    noteLabel->setText(form.noteText);
    customerSwitch->setOn(form.isClear);
    showType();
}

void PayeeEditViewController::showType()
{
    tranTypeSeg->setSelectedSegmentIndex(form.transcationClassType);
    ExpenseTypeLabel->setVisible(form.transcationClassType == PayeeEditForm::Expense);
    IncomeTypeLabel->setVisible(form.transcationClassType == PayeeEditForm::Income);
    TransferTypeLabel->setVisible(form.transcationClassType == PayeeEditForm::Transfer);
}

void PayeeEditViewController::viewDidLoad()
{
    installBarButtons();
    // The tablet entry editor opens without focus in the name field; the other three start there.
    if (editor() != Editor::TabletEntry)
        nameText->becomeFirstResponder();
}

// Runs on each showing, so also on return from a pushed picker or memo editor. Only the category
// is refreshed here, because the memo has already been written by setNoteText() and the other
// values cannot change on those screens.
void PayeeEditViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (editor() == Editor::TabletSettings)
        CategoryArt::useTabletSettingsBar(this);
    else if (editor() == Editor::TabletEntry)
        TabletArt::showTabletBar(this);
    // Back from a picker that removed the chosen category: the default again.
    form.fillDefaultCategory();
    CategoryLabel->setText(form.CategoryLabel);
    showCellTable->reloadData();
}

// The mode is read once here, so a later change of typeOftodo would not alter the title.
void PayeeEditViewController::installBarButtons()
{
    const QString title = form.title();
    setTitle(title);
    NavigationItem* item = navigationItem();
    BarButton* left = nullptr;
    BarButton* right = nullptr;
    switch (editor()) {
    case Editor::Phone:
        item->setTitleView(AccountsArt::titleLabel(title, 100));
        left = BarButton::withImage(QStringLiteral("btn_Cancel.png"));
        right = BarButton::withImage(QStringLiteral("btn_save.png"));
        break;
    case Editor::TabletEntry:
        item->setTitleView(AccountsArt::titleLabel(title, 200));
        left = BarButton::withImage(QStringLiteral("ipad_btn_cancel.png"));
        right = BarButton::withImage(QStringLiteral("ipad_btn_save.png"));
        break;
    case Editor::PhoneSettings:
        item->setTitleView(AccountsArt::titleLabel(title, 200));
        left = BarButton::withText(QStringLiteral("Back"));
        right = BarButton::withText(QStringLiteral("Save"));
        break;
    case Editor::TabletSettings:
        item->setTitleView(CategoryArt::tabletSettingsTitle(title, 200));
        left = CategoryArt::lightBarBackButton();
        right = BarButton::withText(QStringLiteral("Save"));
        break;
    }
    CategoryArt::setEditorBarButtons(this, left, right, [this] { cancel(); }, [this] { save(); });
}

// Giving up focus ends the amount's editing, which puts its formatted text back. The form already
// holds both values.
void PayeeEditViewController::resignFields()
{
    AmountText->resignFirstResponder();
    nameText->resignFirstResponder();
}

// The type goes through the form and is read back by showType(), so the selected segment and the
// caption always follow what setType() accepted.
void PayeeEditViewController::tranTypeSegAction(int index)
{
    resignFields();
    form.setType(index);
    showType();
}

// Leaving the amount field comes before a screen is pushed. The name field gives up focus only on
// the tablet, and only for the category and type rows; a tap on the memo row leaves it alone.
void PayeeEditViewController::tapRow(Row row)
{
    switch (row) {
    case Row::Amount:
        AmountText->becomeFirstResponder();
        return;
    case Row::Category:
        AmountText->resignFirstResponder();
        if (isTablet())
            nameText->resignFirstResponder();
        openCategoryPicker();
        return;
    case Row::Type:
        AmountText->resignFirstResponder();
        if (isTablet())
            nameText->resignFirstResponder();
        return;
    case Row::Note:
        AmountText->resignFirstResponder();
        openNotesEditor();
        return;
    case Row::Name:
    case Row::Clear:
        return;
    }
}

// Each picker gets this editor as its opener before it is pushed, and reports back through
// setCategories() and setCategoryCaption(). Only the two tablet pickers are told which list to
// show; the phone ones get no type from here.
void PayeeEditViewController::openCategoryPicker()
{
    CategoryPicker* picker = nullptr;
    // A transfer payee keeps the tablet's income list, as the pickers always did.
    const bool expense = form.transcationClassType == PayeeEditForm::Expense;
    switch (editor()) {
    case Editor::Phone: {
        auto* phone = new TranOrBillCategorySelectViewController(m_session);
        phone->editPayeeControl = this;
        picker = phone;
        break;
    }
    case Editor::TabletEntry: {
        auto* tablet = new ipad_TranscationCategorySelectViewController(m_session);
        tablet->peControl = this;
        tablet->isExpenseCategory = expense;
        picker = tablet;
        break;
    }
    case Editor::PhoneSettings: {
        auto* phone = new SettingCategorySelectViewController(m_session);
        phone->peControl = this;
        picker = phone;
        break;
    }
    case Editor::TabletSettings: {
        auto* tablet = new ipad_SettingPayeeCategorySelectViewController(m_session);
        tablet->peControl = this;
        tablet->isExpenseCategory = expense;
        picker = tablet;
        break;
    }
    }
    navigationController()->push(picker, true);
}

// The four memo screens name their opener link differently, but each must have it set to this
// editor before the push; the text returns through setNoteText().
void PayeeEditViewController::openNotesEditor()
{
    NotesEditor* notes = nullptr;
    switch (editor()) {
    case Editor::Phone: {
        auto* phone = new NotesViewController(m_session);
        phone->editPayeeController = this;
        notes = phone;
        break;
    }
    case Editor::TabletEntry: {
        auto* tablet = new ipad_NotesViewController(m_session);
        tablet->payeeEditViewController = this;
        notes = tablet;
        break;
    }
    case Editor::PhoneSettings: {
        auto* phone = new SettingNotesViewController(m_session);
        phone->settingPayeeEditViewController = this;
        notes = phone;
        break;
    }
    case Editor::TabletSettings: {
        auto* tablet = new ipad_SettingPayeeNotesViewController(m_session);
        tablet->iSettingPayeeEditViewController = this;
        notes = tablet;
        break;
    }
    }
    navigationController()->push(notes, true);
}

// Changes the form alone. The label on screen follows from setCategoryCaption() or from the next
// viewWillAppear().
void PayeeEditViewController::setCategories(Category* category)
{
    form.chooseCategory(category);
}

void PayeeEditViewController::setCategoryCaption(const QString& text)
{
    form.CategoryLabel = text;
    // The label exists only once the view has loaded; before that the form keeps the text and
    // showValues() displays it later.
    if (CategoryLabel)
        CategoryLabel->setText(text);
}

void PayeeEditViewController::setNoteText(const QString& text)
{
    form.noteText = text;
    if (noteLabel)
        noteLabel->setText(text);
}

// Takes over typing in the amount field and lets other fields edit normally. With digits entering
// from the right, typing 1, 2, 5 gives 0.01, 0.12 and then 1.25.
bool PayeeEditViewController::shouldChangeCharactersInRange(TextField* field, TextRange range,
                                                            const QString& replacement)
{
    if (field != AmountText)
        return true;
    m_amountEntry->enter(range, replacement);
    // The form is updated on each keystroke, in whole cents, so the amount is current even while
    // the field still has focus.
    form.amountNum = Money::fromCents(m_amountEntry->amount().cents());
    // Refuses the field's own edit, since the entry has already taken the change; accepting it
    // would apply the same digit twice.
    return false;
}

// The form is validated before the save action starts, and form.save() is handed over as the step
// that writes the record.
void PayeeEditViewController::save()
{
    resignFields();
    const SaveOutcome outcome = EditorPlacement::saveThenClose(this, m_session.actions, form.validate(),
                                                               [&] { return form.save(); }, presentedAlone());
    // The category was deleted while the form was open. Its link is dropped and the controls are
    // redrawn, so the empty caption shows what has to be chosen again, while the rest of the input
    // stays.
    if (outcome.linkIsGone() && form.forgetGoneLinks())
        showValues();
}

// Nothing needs undoing, because the record is not touched before save(). The back() slot ends
// here too.
void PayeeEditViewController::cancel()
{
    EditorPlacement::close(this, presentedAlone());
}

// True for a phone editor opened with its add mode, false for one opened to edit a payee and for
// both tablet editors. A successful add sets form.payees but leaves typeOftodo alone, so the
// answer does not change after the save.
bool PayeeEditViewController::presentedAlone() const
{
    // The phone's editors add in a navigation of their own, presented.
    return !isTablet() && !form.isEditMode();
}
