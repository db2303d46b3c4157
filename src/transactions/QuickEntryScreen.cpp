/*
 * Builds the quick-entry sheet for phone and tablet and keeps what is entered in a QuickEntryForm:
 * a handler changes the form, then showValues() or a narrower refresh copies the form back into
 * the widgets. loadView() has to make the widgets before viewDidLoad() loads the form and connects
 * the signals. Date wheel, account wheel and keypad lie in one band at the bottom, and showPanel()
 * chooses between them. On the phone an open sum is finished with "=" as soon as another field is
 * tapped; on the tablet it stays open until the save. The methods at the end let pickers and the
 * split editor work on the same form.
 */
#include "transactions/QuickEntryScreen.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "kit/DatePicker.h"
#include "kit/Fade.h"
#include "kit/FigureText.h"
#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/KeyboardOnShow.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/Palette.h"
#include "kit/PickerView.h"
#include "kit/FittedText.h"
#include "kit/RowText.h"
#include "kit/SuggestionKeys.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "model/Accounts.h"
#include "model/Category.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/TabletArt.h"
#include "screens/common/CategoryPicker.h"
#include "screens/common/EditorPanelParts.h"
#include "screens/common/PayeePicker.h"
#include "store/Context.h"
#include "transactions/TransacationEditViewController.h"
#include "transactions/TransacationSplitViewController.h"
#include "transactions/ipad_PayeeSearchCell.h"
#include "transactions/ipad_TransacationEditViewController.h"
#include "transactions/ipad_TransacationSplitViewController.h"
#include "widgets/CalculatorKeypad.h"

namespace {

using Form = QuickEntryForm;

constexpr int kMargin = 10;
constexpr int kHeader = 44;
// The band takes the keypad's height, and layoutChildViews() gives both wheels that same height.
constexpr int kPanelHeight = CalculatorKeypad::keypadHeight;
// Used both for the table's rows and for the height of the list around them, so the two stay in
// step.
constexpr int kSearchRowHeight = 41;
constexpr int kAccountRowHeight = 44;
// The largest size of the date text; showDate() may go below it.
constexpr int kDatePoints = 15;
const QString kEquals = QStringLiteral("=");
const QString kSearchCell = QStringLiteral("Cell");

const QColor kBackground = Palette::formBackground;
const QColor kCaption = Palette::formCaption;
const QColor kValue = Palette::formValue;

// An active field differs in border colour alone. The border stays one pixel wide, so nothing
// inside shifts when the highlight moves.
QString fieldStyle(bool active)
{
    return QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 6px; }"
                          "QPushButton:pressed { background: %3; }")
        .arg(Palette::css(Palette::surface), Palette::css(active ? Palette::focusBorder : Palette::idleBorder),
             Palette::css(Palette::pressedLight));
}

QString textFieldStyle(bool active)
{
    return QStringLiteral("TextField { background: %1; border: 1px solid %2; border-radius: 6px;"
                          " padding: 0 8px; color: %3; }")
        .arg(Palette::css(Palette::surface), Palette::css(active ? Palette::focusBorder : Palette::idleBorder),
             Palette::css(kValue));
}

// Makes a caption or value label that lies on top of a button or the header; its text comes later,
// from the caller or showValues().
QLabel* makeLabel(QWidget* parent, qreal points, const QColor& colour, Qt::Alignment alignment)
{
    // A long account or category name shrinks and then ends in "…".
    auto* label = new FittingLabel(QString(), parent);
    label->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), points));
    label->setAlignment(alignment | Qt::AlignVCenter);
    // name() gives the colour as #rrggbb, without alpha. The transparent background lets the
    // button's own face, pressed or not, show through.
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    // The labels cover much of their buttons. Without this a tap on the text would not reach the
    // button beneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QPushButton* makeField(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    // A tap on the button leaves the keyboard focus where it is, so handlers that must leave a
    // text field call endTextEditing() themselves.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(fieldStyle(false));
    return button;
}

// The pressed face is derived from the given one: darker(120) divides the brightness by 1.2, so a
// value of 240 becomes 200.
QPushButton* makeBarButton(QWidget* parent, const QString& text, const QColor& face)
{
    auto* button = new QPushButton(text, parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 14));
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %3; border-radius: 5px; }"
                                         "QPushButton:pressed { background: %2; }")
                              .arg(face.name(), face.darker(120).name(), Palette::css(Palette::textOnColour)));
    return button;
}

// The header in place of the hidden navigation bar, drawn like one.
class Header : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The picture is scaled to the whole header, whatever its width. The temporary painter
        // ends with this statement, before the paint event returns.
        QPainter(this).drawPixmap(rect(), Images::named(QStringLiteral("nav_bar.png")));
    }
};

// Colours both the type button and the amount. A value outside the enum counts as an expense here
// and in typeName(), so colour and caption agree.
QColor typeColour(int type)
{
    switch (type) {
    case Form::Income: return Palette::incomeDeep;
    case Form::Transfer: return Palette::transfer;
    default: return Palette::expenseDeep;
    }
}

QString typeName(int type)
{
    switch (type) {
    case Form::Income: return QStringLiteral("Income");
    case Form::Transfer: return QStringLiteral("Transfer");
    default: return QStringLiteral("Expense");
    }
}

} // namespace

// The form is made here but loaded in viewDidLoad(), so an opener can still set form.accounts in
// between.
QuickEntryScreen::QuickEntryScreen(Session& session, QuickEntryForm::Device device, QObject* parent)
    : ViewController(parent)
    , form(session, device)
    , m_session(session)
{
    setTitle(QStringLiteral("Quick Entry"));
    setHidesBottomBarWhenPushed(true);
}

// Makes the widgets without places or entered values: layoutChildViews() sets the geometry and
// showValues() the texts. Each widget is given a parent, so it is deleted along with the view.
QWidget* QuickEntryScreen::loadView()
{
    auto* view = new QWidget;
    // A starting size only; the layout works from the view's actual width and height.
    view->resize(isTablet() ? 502 : 320, isTablet() ? 564 : 568);
    // Without this a child widget does not paint its palette's window colour.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, kBackground);
    view->setPalette(palette);

    m_header = new Header(view);
    btnCancel = makeBarButton(m_header, QStringLiteral("Cancel"), Palette::cancelButton);
    btnSave = makeBarButton(m_header, QStringLiteral("Save"), Palette::confirm);
    m_title = makeLabel(m_header, 16, Palette::textOnColour, Qt::AlignHCenter);
    m_title->setText(title());

    btnExpenseModule = new QPushButton(view);
    btnExpenseModule->setFocusPolicy(Qt::NoFocus);
    btnExpenseModule->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 14));
    btnAmount = makeField(view);
    m_amountCaption = makeLabel(btnAmount, 11, kCaption, Qt::AlignLeft);
    m_amountCaption->setText(QStringLiteral("Amount"));
    amountLabel = FigureText::keepWhole(makeLabel(btnAmount, 24, kValue, Qt::AlignRight));
    btnDate = makeField(view);
    m_dateCaption = makeLabel(btnDate, 11, kCaption, Qt::AlignLeft);
    m_dateCaption->setText(QStringLiteral("Date"));
    dateLabel = makeLabel(btnDate, kDatePoints, kValue, Qt::AlignLeft);
    btnAccount = makeField(view);
    accountTitleString = makeLabel(btnAccount, 11, kCaption, Qt::AlignLeft);
    account_FromLabel = makeLabel(btnAccount, 15, kValue, Qt::AlignLeft);
    btnCategory = makeField(view);
    categoryTitleString = makeLabel(btnCategory, 11, kCaption, Qt::AlignLeft);
    category_Acocount_ToLabel = makeLabel(btnCategory, 15, kValue, Qt::AlignLeft);
    m_categoryChevron = makeLabel(btnCategory, 16, kCaption, Qt::AlignRight);
    m_categoryChevron->setText(QStringLiteral("›"));

    payeeLabel = new TextField(view);
    payeeLabel->setPlaceholderText(QStringLiteral("Payee"));
    btnPayee = makeBarButton(view, QStringLiteral("…"), Palette::quietButton);
    noteLabel = new TextField(view);
    noteLabel->setPlaceholderText(QStringLiteral("Note"));
    btnMore = makeBarButton(view, QStringLiteral("More"), Palette::transfer);
    for (TextField* field : {payeeLabel, noteLabel}) {
        field->setFont(Fonts::named(QStringLiteral("HelveticaNeue"), 15));
        field->setStyleSheet(textFieldStyle(false));
        if (isTablet())
            field->setClearButtonMode(TextField::ClearButtonMode::WhileEditing);
    }

    // The three panels share the band at the bottom.
    m_band = new EditorPanelParts::Band(view); // the lower band the panels share
    datePicker = new DatePicker(DatePicker::Mode::Date, m_band);
    customerPick = new PickerView(m_band);
    // The wheel and the type-ahead table both ask this screen for their rows, which come from the
    // form's lists.
    customerPick->setDataSource(this);
    customerPick->setDelegate(this);
    cusKeyboardView = new CalculatorKeypad(m_band);
    // Only the phone has the add-account button. Later code tests the pointer instead of the
    // device.
    if (!isTablet()) {
        btnAddAccount = makeBarButton(m_band, QStringLiteral("+"), Palette::confirm);
        btnAddAccount->hide();
    }

    // The type-ahead list lies over everything below the payee field.
    payeeSearchView = new QFrame(view);
    // The style below selects by this name, so the border is drawn around the frame and not around
    // the table and cells inside it.
    payeeSearchView->setObjectName(QStringLiteral("payeeSearchView"));
    payeeSearchView->setStyleSheet(
        QStringLiteral("#payeeSearchView { background: %1; border: 1px solid %2; }")
            .arg(Palette::css(Palette::surface), Palette::css(Palette::panelBorder)));
    payeeSearchTable = new TableView(TableView::Style::Plain, payeeSearchView);
    payeeSearchTable->setDataSource(this);
    payeeSearchTable->setDelegate(this);
    payeeSearchView->hide();
    new SuggestionKeys(payeeLabel, payeeSearchTable, [this] { hidePayeeSearch(); });
    return view;
}

// Fields have fixed places from the top, the band hangs from the bottom edge, and widths follow
// the view. It can run again after each change of size.
void QuickEntryScreen::layoutChildViews()
{
    if (!isViewLoaded())
        return;
    const int width = view()->width();
    const int height = view()->height();
    const int inner = width - 2 * kMargin;
    m_header->setGeometry(0, 0, width, kHeader);
    btnCancel->setGeometry(6, 7, 64, 30);
    btnSave->setGeometry(width - 70, 7, 64, 30);
    m_title->setGeometry(80, 0, width - 160, kHeader);

    btnExpenseModule->setGeometry(kMargin, 58, 84, 44);
    btnAmount->setGeometry(kMargin + 92, 52, inner - 92, 56);
    m_amountCaption->setGeometry(10, 4, 100, 16);
    amountLabel->setGeometry(10, 14, btnAmount->width() - 20, 40);
    // Two columns with a gap of 8. At a width of 320, inner is 300 and half is 146: the date field
    // covers 10 to 156, the account field 164 to 310. With an odd inner width the account field
    // takes the spare pixel.
    const int half = (inner - 8) / 2;
    btnDate->setGeometry(kMargin, 116, half, 48);
    btnAccount->setGeometry(kMargin + half + 8, 116, inner - half - 8, 48);
    m_dateCaption->setGeometry(10, 4, half - 20, 16);
    dateLabel->setGeometry(10, 20, half - 20, 24);
    accountTitleString->setGeometry(10, 4, btnAccount->width() - 20, 16);
    account_FromLabel->setGeometry(10, 20, btnAccount->width() - 20, 24);
    btnCategory->setGeometry(kMargin, 172, inner, 48);
    categoryTitleString->setGeometry(10, 4, inner - 20, 16);
    category_Acocount_ToLabel->setGeometry(10, 20, inner - 40, 24);
    m_categoryChevron->setGeometry(inner - 24, 0, 16, 48);

    payeeLabel->setGeometry(kMargin, 228, inner - 48, 40);
    btnPayee->setGeometry(width - kMargin - 40, 228, 40, 40);
    noteLabel->setGeometry(kMargin, 276, inner - 78, 40);
    btnMore->setGeometry(width - kMargin - 70, 276, 70, 40);

    m_band->setGeometry(0, height - kPanelHeight, width, kPanelHeight);
    datePicker->setGeometry(0, 0, width, kPanelHeight);
    // Beside the button the wheel gives up 50 pixels: 4 of gap, 40 of button and 6 to the edge.
    customerPick->setGeometry(0, 0, btnAddAccount ? width - 50 : width, kPanelHeight);
    cusKeyboardView->setGeometry(0, 0, width, kPanelHeight);
    if (btnAddAccount)
        btnAddAccount->setGeometry(width - 46, 88, 40, 40);
    // The list's height depends on the view's, and the date is fitted to its label's width, so
    // both calls follow the geometry above.
    placePayeeSearch();
    showDate();
}

// The date in the field's width: the tablet's long date ("Wednesday,
// September 30, 2015") in a smaller face where it is long, never cut.
void QuickEntryScreen::showDate()
{
    FittedText::show(dateLabel, Fonts::named(QStringLiteral("HelveticaNeue-Bold"), kDatePoints), form.dateText(),
                           FittedText::kLeastReadablePixels);
}

// The type-ahead list as tall as its rows, within the screen.
void QuickEntryScreen::placePayeeSearch()
{
    // The payee field ends at 268, so the list starts at 270 and stops 8 above the bottom. Three
    // rows need 3 * 41 + 2 = 125 pixels, the 2 being the top and bottom border. In a view 568 high
    // there is room for 290, so eight rows (330) are cut to that and the table scrolls.
    const int inner = view()->width() - 2 * kMargin;
    const int room = view()->height() - 270 - 8;
    const int rows = int(form.payeesArray.size()) * kSearchRowHeight + 2;
    payeeSearchView->setGeometry(kMargin, 270, inner, qMin(rows, room));
    payeeSearchTable->setGeometry(1, 1, inner - 2, payeeSearchView->height() - 2);
}

void QuickEntryScreen::viewDidLoad()
{
    // Loading comes first because the date wheel and the fields are filled from the form. The
    // wheel is set before its signal is connected, so this does not come back as a choice by the
    // user.
    form.load();
    datePicker->setDate(form.date);
    showPanel(isTablet() ? Panel::Keypad : Panel::Date, false);

    connect(btnExpenseModule, &QPushButton::clicked, this, &QuickEntryScreen::btnExpenseModuleAction);
    connect(btnAmount, &QPushButton::clicked, this, &QuickEntryScreen::btnAmountAction);
    connect(btnDate, &QPushButton::clicked, this, &QuickEntryScreen::btnDateAction);
    connect(btnAccount, &QPushButton::clicked, this, &QuickEntryScreen::btnAccountAction);
    connect(btnCategory, &QPushButton::clicked, this, &QuickEntryScreen::btnCategoryAction);
    connect(btnPayee, &QPushButton::clicked, this, &QuickEntryScreen::btnPayeeAction);
    connect(btnMore, &QPushButton::clicked, this, &QuickEntryScreen::btnMoreAction);
    connect(btnCancel, &QPushButton::clicked, this, &QuickEntryScreen::btnCancelAction);
    connect(btnSave, &QPushButton::clicked, this, &QuickEntryScreen::btnSaveAction);
    if (btnAddAccount)
        connect(btnAddAccount, &QPushButton::clicked, this, &QuickEntryScreen::addAccountBtnPressed);
    connect(cusKeyboardView, &CalculatorKeypad::keyPressed, this, &QuickEntryScreen::calculateBtnPressed);
    connect(datePicker, &DatePicker::valueChanged, this, &QuickEntryScreen::dateSelected);
    connect(payeeLabel, &TextField::editingChanged, this, &QuickEntryScreen::payeeTextEditChange);
    connect(payeeLabel, &TextField::editingDidBegin, this, &QuickEntryScreen::TextFieldDidBeginEditing);
    connect(noteLabel, &TextField::editingDidBegin, this, &QuickEntryScreen::TextFieldDidBeginEditing);
    connect(payeeLabel, &TextField::editingDidEnd, this, &QuickEntryScreen::TextDidEnd);
    // The note is copied as it is typed. The payee text goes through payeeTextEditChange()
    // instead, since it also drives the search.
    connect(noteLabel, &TextField::editingChanged, this, [this] { form.noteText = noteLabel->text(); });
    connect(noteLabel, &TextField::editingDidEnd, this, [this] { highlight(nullptr); });

    showValues();
    // Comes after the connections, so the start of editing reaches TextFieldDidBeginEditing().
    if (isTablet())
        payeeLabel->becomeFirstResponder();
}

// Runs at the first showing and again on return from a pushed screen, so it refreshes whatever a
// picker or the split editor changed in the form.
void QuickEntryScreen::viewWillAppear(bool)
{
    // This screen draws its own header. push() brings the navigation bar back for the screen it
    // opens.
    if (NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
    if (isTablet()) {
        // With a locked amount the keypad goes at once, without a fade, as the split may have been
        // made on the screen just left.
        if (form.isNeedLock)
            Fade::setShown(cusKeyboardView, false);
        form.setCategoryValue();
        TabletArt::showTabletBar(this);
    } else {
        customerPick->reloadAllComponents();
        // The phone returns to the date wheel, whichever panel was open before.
        showPanel(Panel::Date, false);
    }
    showValues();
}

// Copies the whole form into the widgets. Before the view is loaded it does nothing, so the
// opener's methods may be called early; viewDidLoad() calls it again.
void QuickEntryScreen::showValues()
{
    if (!isViewLoaded())
        return;
    const int type = form.transcationClassType;
    btnExpenseModule->setText(typeName(type));
    btnExpenseModule->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 6px; }")
                                        .arg(typeColour(type).name(), Palette::css(Palette::textOnColour)));
    amountLabel->setText(form.amountText());
    amountLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(typeColour(type).name()));
    showDate();
    accountTitleString->setText(form.accountTitleString());
    categoryTitleString->setText(form.categoryTitleString());
    account_FromLabel->setText(form.accountFieldText());
    category_Acocount_ToLabel->setText(form.categoryFieldText());
    // This also runs when a text field has just begun editing. Writing only a text that differs
    // leaves the field being edited undisturbed.
    if (payeeLabel->text() != form.payeeText)
        payeeLabel->setText(form.payeeText);
    if (noteLabel->text() != form.noteText)
        noteLabel->setText(form.noteText);
    cusKeyboardView->setDisplay(form.calculator.display, form.calculator.showFoperator);
}

// --- Panels

void QuickEntryScreen::showPanel(Panel panel, bool fades)
{
    if (panel == Panel::Keypad && isTablet() && form.isNeedLock)
        panel = Panel::Date; // the split's sum is the amount
    // The choice between fading and switching at once applies to every part alike, so no panel
    // lags behind another.
    const auto show = [fades](QWidget* part, bool shown) {
        if (fades)
            Fade::fade(part, shown);
        else
            Fade::setShown(part, shown);
    };
    // All three tests use the same value, so one panel is shown and the other two are hidden.
    show(datePicker, panel == Panel::Date);
    show(customerPick, panel == Panel::Account);
    show(cusKeyboardView, panel == Panel::Keypad);
    // The add-account button belongs to the account wheel: it would cover
    // the year of the date wheel.
    if (btnAddAccount)
        show(btnAddAccount, panel == Panel::Account);
}

// Finishes a sum left open on the keypad, so that 12 + 3 becomes an amount of 15 before the phone
// moves to another field. It changes the form alone; the amount label and the keypad's display
// follow with the next showValues().
void QuickEntryScreen::commitKeypadOnPhone()
{
    if (isTablet())
        return;
    form.calculator.inputDoubleOperator(kEquals);
}

// Marks one field as active and sets the others back to idle. A null pointer matches no field and
// so clears the highlight; the phone has none.
void QuickEntryScreen::highlight(QWidget* field)
{
    if (!isTablet())
        return;
    for (QPushButton* button : {btnAmount, btnDate, btnAccount, btnCategory})
        button->setStyleSheet(fieldStyle(button == field));
    for (TextField* text : {payeeLabel, noteLabel})
        text->setStyleSheet(textFieldStyle(text == field));
}

// Hides the list but leaves form.payeesArray as it is; the next text change decides whether to
// show it again.
void QuickEntryScreen::hidePayeeSearch()
{
    payeeSearchView->hide();
}

// Ending the payee edit runs TextDidEnd(), which on the tablet clears the highlight. Call this
// before highlight(), or the newly marked field loses its border again.
void QuickEntryScreen::endTextEditing()
{
    payeeLabel->resignFirstResponder();
    noteLabel->resignFirstResponder();
}

// --- Type and fields

void QuickEntryScreen::btnExpenseModuleAction()
{
    commitKeypadOnPhone();
    // The wheel may still be choosing an account for the old type, so the phone goes back to the
    // date.
    if (!isTablet())
        showPanel(Panel::Date);
    form.btnExpenseModuleAction();
    hidePayeeSearch();
    showValues();
}

// Presses no "=", unlike the other field buttons: the user is going to the keypad and can carry on
// with the sum there.
void QuickEntryScreen::btnAmountAction()
{
    endTextEditing();
    hidePayeeSearch();
    highlight(btnAmount);
    // On the tablet a locked split opens the date wheel here instead, so the keypad must be
    // checked before it asks for the keyboard.
    showPanel(Panel::Keypad);
    // The keyboard's keys are the keypad's until a text field takes them.
    if (Fade::isShown(cusKeyboardView))
        KeyboardOnShow::ask(cusKeyboardView);
}

void QuickEntryScreen::btnDateAction()
{
    commitKeypadOnPhone();
    endTextEditing();
    hidePayeeSearch();
    highlight(btnDate);
    showPanel(Panel::Date);
    showValues();
}

void QuickEntryScreen::btnAccountAction()
{
    commitKeypadOnPhone();
    endTextEditing();
    hidePayeeSearch();
    highlight(btnAccount);
    // In a transfer this field stands for the account the money leaves; btnCategoryAction()
    // handles the one it goes to.
    beginAccountWheel(form.transcationClassType == Form::Transfer ? Form::FromAccount : Form::AccountOfEntry);
}

// The form must build its list first, because the wheel reads its rows from it while reloading,
// and only then can a row be selected. With no accounts the row is -1 and nothing is selected. The
// slot may have received an account, hence the refresh at the end.
void QuickEntryScreen::beginAccountWheel(QuickEntryForm::AccountSlot slot)
{
    const int row = form.beginAccountChoice(slot);
    customerPick->reloadAllComponents();
    if (row >= 0)
        customerPick->selectRow(row, 0, false);
    showPanel(Panel::Account);
    showValues();
}

void QuickEntryScreen::btnCategoryAction()
{
    commitKeypadOnPhone();
    endTextEditing();
    hidePayeeSearch();
    highlight(btnCategory);
    // A transfer has no category: the same field holds the receiving account, so it opens the
    // wheel and no picker.
    if (form.transcationClassType == Form::Transfer) {
        beginAccountWheel(Form::ToAccount);
        return;
    }
    if (!isTablet())
        showPanel(Panel::Date);
    showValues();
    // From two split categories on, the field opens the split editor; with none or one it opens
    // the ordinary picker.
    if (form.selectedSplitCount() >= 2) {
        push(makeSplitScreen());
    } else if (isTablet()) {
        auto* picker = new ipad_TranscationCategorySelectViewController(m_session);
        picker->tqeControl = this;
        // Transfers have already returned above, so false means income here.
        picker->isExpenseCategory = form.transcationClassType == Form::Expense;
        push(picker);
    } else {
        auto* picker = new TranOrBillCategorySelectViewController(m_session);
        picker->tqeControl = this;
        push(picker);
    }
}

void QuickEntryScreen::btnPayeeAction()
{
    commitKeypadOnPhone();
    if (isTablet())
        endTextEditing();
    hidePayeeSearch();
    // The cast gives both branches of the conditional a common type, which the compiler needs.
    PayeePicker* picker = isTablet() ? static_cast<PayeePicker*>(new ipad_TranscationPayeeSelectViewController(m_session))
                                     : new TranscationPayeeSelectViewController(m_session);
    picker->tqeControl = this;
    push(picker);
}

// While makeAccountAdder is empty, a tap on the plus button does nothing.
void QuickEntryScreen::addAccountBtnPressed()
{
    // The new account is in the wheel when this screen shows again.
    if (makeAccountAdder)
        presentModal(new NavigationController(makeAccountAdder()), true);
}

// Shows the navigation bar, which viewWillAppear() hides again on return. Without a navigation
// controller or a screen nothing happens.
void QuickEntryScreen::push(ViewController* screen)
{
    NavigationController* navigation = navigationController();
    if (!navigation || !screen)
        return;
    navigation->setNavigationBarHidden(false);
    navigation->push(screen, true);
}

// --- Keypad, date and text fields

void QuickEntryScreen::calculateBtnPressed(int tag, const QString& title)
{
    // A key changes only the calculator, so the display and the amount are refreshed and the other
    // fields left alone.
    form.calculator.calculateBtnPressed(tag, title);
    cusKeyboardView->setDisplay(form.calculator.display, form.calculator.showFoperator);
    amountLabel->setText(form.amountText());
}

void QuickEntryScreen::dateSelected()
{
    form.date = datePicker->date();
    showDate();
}

void QuickEntryScreen::payeeTextEditChange()
{
    // The search fills form.payeesArray, so it must run before the table reloads and before the
    // list is sized by its number of rows.
    const bool show = form.payeeTextEditChange(payeeLabel->text());
    payeeSearchTable->reloadData();
    placePayeeSearch();
    payeeSearchView->setVisible(show);
    if (show)
        payeeSearchView->raise();
}

void QuickEntryScreen::TextFieldDidBeginEditing()
{
    // Both text fields share this slot, so sender() tells which one to highlight. The tablet puts
    // the two wheels away but leaves the keypad as it is; the phone finishes the sum and shows the
    // date.
    auto* field = qobject_cast<TextField*>(sender());
    if (isTablet()) {
        Fade::fade(datePicker, false);
        Fade::fade(customerPick, false);
        highlight(field);
        return;
    }
    commitKeypadOnPhone();
    showPanel(Panel::Date);
    showValues();
}

// Serves the payee field alone. The phone drops the chosen payee and keeps just the text, while
// the tablet keeps both.
void QuickEntryScreen::TextDidEnd()
{
    form.payeeText = payeeLabel->text();
    if (isTablet()) {
        highlight(nullptr);
        hidePayeeSearch();
    } else {
        form.payees = nullptr; // Save looks the typed name up again
    }
}

// --- Type-ahead list

int QuickEntryScreen::numberOfRowsInSection(TableView*, int)
{
    return int(form.payeesArray.size());
}

TableViewCell* QuickEntryScreen::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // The cast holds because this table receives only cells made below, and the device does not
    // change during the screen's life, so phone and tablet cells never mix in the reuse pool.
    auto* cell = static_cast<PayeeSearchCell*>(tableView->dequeueReusableCellWithIdentifier(kSearchCell));
    if (!cell)
        cell = isTablet() ? new ipad_PayeeSearchCell(kSearchCell) : new PayeeSearchCell(kSearchCell);
    // A reused cell still carries its former row, so each label is set again, even when the new
    // text is empty.
    const QuickEntryForm::PayeeRow row = form.payeeRow(indexPath.row);
    cell->payeeLabel->setText(RowText::drawable(row.payee));
    cell->memoLabel->setText(RowText::drawable(row.memo));
    cell->categoryLabel->setText(RowText::drawable(row.category));
    cell->spentLabel->setText(row.amount);
    cell->spentLabel->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(row.amountColour.name()));
    return cell;
}

int QuickEntryScreen::heightForRowAtIndexPath(TableView*, IndexPath)
{
    return kSearchRowHeight;
}

void QuickEntryScreen::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, false);
    // The index refers to the rows now in form.payeesArray, so the row is taken before anything
    // can start a new search. showValues() then puts the payee and what came with it into the
    // fields.
    form.takePayeeRow(indexPath.row);
    hidePayeeSearch();
    showValues();
}

// --- Account wheel

int QuickEntryScreen::numberOfComponentsInPickerView(PickerView*) { return 1; }

// Size, titles and choice all use the list kept by the form, so a row number means the same
// account in each of them.
int QuickEntryScreen::numberOfRowsInComponent(PickerView*, int)
{
    return int(form.wheelAccounts().size());
}

QString QuickEntryScreen::titleForRow(PickerView*, int row, int)
{
    // value() gives a null pointer for a row outside the list, which then has an empty title.
    const Accounts* account = form.wheelAccounts().value(row);
    return account ? account->accName() : QString();
}

void QuickEntryScreen::didSelectRow(PickerView*, int row, int)
{
    // The slot named when the wheel was opened decides which account this sets.
    form.chooseAccountRow(row);
    showValues();
}

int QuickEntryScreen::rowHeightForComponent(PickerView*, int) { return kAccountRowHeight; }

// --- Save, More, Cancel

void QuickEntryScreen::btnSaveAction()
{
    // Editing ends before the checks, so TextDidEnd() has done its work on the payee by then. Both
    // texts are then read straight from the fields.
    endTextEditing();
    form.payeeText = payeeLabel->text();
    form.noteText = noteLabel->text();
    // Pressed on both devices, and before validate(), so the checks see the finished amount: an
    // open 12 + 3 is judged as 15.
    form.calculator.inputDoubleOperator(kEquals);
    showValues();
    // Nothing of its own can be gone: when a chosen account, category or
    // payee was deleted meanwhile, the runner says so and the sheet stays,
    // without it, for another.
    const SaveOutcome outcome = m_session.actions.save(form.validate(), [&] { return form.save(); });
    // Only when a link was really dropped do the fields need a refresh, to show that the choice is
    // gone.
    if (outcome.linkIsGone() && form.forgetGoneLinks())
        showValues();
    // After a refused or failed save the sheet stays open with its entries.
    if (!outcome)
        return;
    // The shell's presenter is told before the sheet goes; Cancel dismisses it without this step.
    if (isTablet() && m_session.shell)
        m_session.shell->presenter().markClosed();
    dismissModal(true);
}

// Checks and saves nothing: the entry goes to the full editor as it stands. The hand-over comes
// before the push, so the editor's form is already filled when its screen appears.
void QuickEntryScreen::btnMoreAction()
{
    endTextEditing();
    form.payeeText = payeeLabel->text();
    form.noteText = noteLabel->text();
    if (isTablet()) {
        auto* editor = new ipad_TransacationEditViewController(m_session);
        form.handOver(editor->form);
        // The editor is pushed inside this sheet, so its save has to close the sheet as a whole.
        editor->closesSheetAfterSave = true; // quick entry's sheet
        push(editor);
    } else {
        auto* editor = new TransacationEditViewController(m_session);
        form.handOver(editor->form);
        push(editor);
    }
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("ipad_nav_502_44.png")));
}

void QuickEntryScreen::btnCancelAction()
{
    dismissModal(true);
}

// --- Opener

void QuickEntryScreen::setCategories(Category* category)
{
    form.categories = category;
    showValues();
}

void QuickEntryScreen::setCategoryCaption(const QString& text)
{
    // The label does not exist before loadView(). This text touches the label only, so the next
    // showValues() replaces it with the form's own.
    if (category_Acocount_ToLabel)
        category_Acocount_ToLabel->setText(text);
}

void QuickEntryScreen::setControlValueByPayee()
{
    // The sum is finished first, so that on the phone the form finds a complete amount when it
    // decides whether to keep it or take the payee's.
    commitKeypadOnPhone();
    form.setControlValueByPayee();
    showValues();
}

// Prepares the split memory before opening the editor. btnCategoryAction() calls makeSplitScreen()
// directly for a split that already exists and leaves this step out.
ViewController* QuickEntryScreen::makeSplitEditor()
{
    form.initAllSplitCategoryMemory();
    return makeSplitScreen();
}

// The split editor receives a pointer to this screen's own form, so it must not be used after this
// screen is gone. Total and opener are both set before the screen is returned, ready for when it
// loads.
ViewController* QuickEntryScreen::makeSplitScreen()
{
    SplitEditorScreen* split = isTablet() ? static_cast<SplitEditorScreen*>(new ipad_TransacationSplitViewController(m_session))
                                          : new TransacationSplitViewController(m_session);
    split->totalAmount = form.splitOpenerAmount();
    split->setOpener(&form, this);
    return split;
}
