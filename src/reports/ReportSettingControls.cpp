/*
 * Builds the settings of the four report kinds as separate views and manages what is chosen in
 * them. Each view is laid out by a ColumnBuilder, which stores the widgets it makes in the members
 * whose addresses it is given. Clicks are passed to the caller's handlers, and the marks are moved
 * by choose() and setToggle(). The widgets themselves hold the choices, and copyChoicesFrom()
 * carries these from one set of controls to another. buildSettingViews() must come first, since
 * the other instance methods work on the widgets it creates.
 */
#include "reports/ReportSettingControls.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "screens/ShellArt.h"

namespace {

// The free space at each side for headings, radios and the report button; rows and switches reach
// 4 further out on both sides.
constexpr int kMargin = 14;
constexpr int kRadioSize = 24;
constexpr int kRowHeight = 50;

// Replaces the label's whole style sheet, so it can be called again for a new colour. The
// transparent background lets the plate behind the label show.
void colour(QLabel* label, const QColor& color)
{
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Palette::css(color)));
}

// Lays one kind's controls out from top to bottom.
class ColumnBuilder
{
public:
    // m_y is the next free position: each call places its widgets there and moves it down, so the
    // order of calls is the order on screen. With no layout object involved, finish() must come
    // last to size the view.
    ColumnBuilder(QWidget* view, const ReportSettingControls::Look& look)
        : m_view(view)
        , m_look(look)
    {
    }

    // A small heading over a group of controls.
    void heading(const QString& text)
    {
        // The 10 above sets the group apart; with the 22 after it a heading takes 32 in all.
        m_y += 10;
        QLabel* label = makeLabel(text, Fonts::bold(12), m_look.subtext);
        label->setGeometry(kMargin, m_y, m_look.width - 2 * kMargin, 18);
        m_y += 22;
    }

    // A row of radio buttons with their labels, the slots sharing the width.
    void radios(const QList<ImageButton**>& buttons, const QList<QLabel**>& labels, const QStringList& texts)
    {
        // Divides by the number of buttons, so the list must not be empty. At a width of 280,
        // three radios get (280 - 28) / 3 = 84 each, which leaves 84 - 24 - 2 = 58 for a label.
        const int slot = (m_look.width - 2 * kMargin) / int(buttons.size());
        for (int i = 0; i < buttons.size(); ++i) {
            auto* button = new ImageButton(m_view);
            button->setImage(m_look.radioImage, ImageButton::State::Normal);
            button->setImage(m_look.radioSelectedImage, ImageButton::State::Selected);
            button->setGeometry(kMargin + slot * i, m_y, kRadioSize, kRadioSize);
            button->setCursor(Qt::PointingHandCursor);
            // texts needs an entry for each button, as at() does not accept an index out of range.
            button->setToolTip(texts.at(i));
            *buttons.at(i) = button;
            // labels may be shorter than buttons; a button past its end gets only the tool tip.
            if (i < labels.size()) {
                QLabel* label = makeLabel(texts.at(i), Fonts::system(13), m_look.typeOther);
                label->setGeometry(kMargin + slot * i + kRadioSize + 2, m_y, slot - kRadioSize - 2, kRadioSize);
                *labels.at(i) = label;
            }
        }
        m_y += kRadioSize + 6;
    }

    // A row that opens something: the caption at the left, a value at the
    // right (or, for a range, the range text under the name), and a chevron.
    QPushButton* row(QLabel** caption, const QString& text, QLabel** value, const QString& valueText,
                     bool valueUnder = false)
    {
        auto* button = new QPushButton(m_view);
        // At a width of 280 the row starts at 10 and is 260 wide.
        button->setGeometry(kMargin - 4, m_y, m_look.width - 2 * kMargin + 8, kRowHeight);
        button->setCursor(Qt::PointingHandCursor);
        // Keeps a click from moving the keyboard focus to the row.
        button->setFocusPolicy(Qt::NoFocus);
        const QColor plate = rowPlate();
        // Border and pressed colour are derived from the plate, so they suit a dark look as well
        // as a light one.
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 8px; }"
                                             "QPushButton:pressed { background: %3; }")
                                  .arg(Palette::css(plate), Palette::css(plate.darker(125)), Palette::css(plate.darker(115))));
        // The 40 kept back holds the 12 at the left and the chevron at the right: in a row 260
        // wide the text ends at 12 + 220 = 232 and the chevron starts at 234.
        const int inner = button->width() - 40;
        QLabel* name = makeLabel(text, Fonts::bold(15), m_look.text, button);
        QLabel* chevron = makeLabel(QStringLiteral("\u203A"), Fonts::bold(22), m_look.subtext, button);
        chevron->setAlignment(Qt::AlignCenter);
        // In this form value must not be null, because it is written without a check; the one-line
        // form below accepts null and then has no value label.
        if (valueUnder) {
            // The range runs the row's whole width under the name and the chevron.
            name->setGeometry(12, 6, inner, 20);
            chevron->setGeometry(button->width() - 26, 0, 20, 30);
            QLabel* under = makeLabel<FittingLabel>(valueText, Fonts::system(12), m_look.subtext, button);
            under->setGeometry(12, 26, button->width() - 20, 18);
            *value = under;
        } else {
            // The caption takes what it needs; the choice has the rest.
            const int nameWidth = std::min(inner, name->fontMetrics().horizontalAdvance(text) + 2);
            name->setGeometry(12, 0, nameWidth, kRowHeight);
            chevron->setGeometry(button->width() - 26, 0, 20, kRowHeight - 4);
            if (value) {
                QLabel* right = makeLabel<FittingLabel>(valueText, Fonts::system(14), m_look.subtext, button);
                right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // Starts 8 after the caption and ends where the inner width does. With inner = 220
                // and a caption 80 wide it starts at 100 and is 132 wide, ending at 232, just
                // short of the chevron.
                right->setGeometry(12 + nameWidth + 8, 0, inner - nameWidth - 8, kRowHeight);
                *value = right;
            }
        }
        *caption = name;
        // The next control starts 8 below the row.
        m_y += kRowHeight + 8;
        return button;
    }

    // A switch row: a caption on a plate and, at the right, its check
    // image over an empty ring, so that off reads as off.
    ImageButton* toggle(const QString& text, QLabel** check)
    {
        auto* button = new ImageButton(m_view);
        button->setGeometry(kMargin - 4, m_y, m_look.width - 2 * kMargin + 8, 42);
        button->setCursor(Qt::PointingHandCursor);
        // Created first, so it lies beneath the caption and the images: later children are stacked
        // on top. It ignores the mouse, which leaves the clicks to the button.
        auto* plate = new QLabel(button);
        plate->setGeometry(button->rect());
        plate->setAttribute(Qt::WA_TransparentForMouseEvents);
        plate->setStyleSheet(QStringLiteral("background: %1; border: 1px solid %2; border-radius: 8px;")
                                 .arg(Palette::css(rowPlate()), Palette::css(rowPlate().darker(125))));
        QLabel* caption = makeLabel(text, Fonts::bold(15), m_look.text, button);
        caption->setGeometry(12, 0, button->width() - 50, 42);
        QLabel* ring = checkImage(QStringLiteral("ipad_report_toggle_off.png"), button);
        // checkImage() returns its label hidden. The ring is shown for good, while the check stays
        // hidden until setToggle() shows it on top.
        ring->show();
        *check = checkImage(QStringLiteral("ipad_check_mark_30_30.png"), button);
        // The plate's height of 42 plus a gap of 8.
        m_y += 50;
        return button;
    }

    QPushButton* generate(const QString& text)
    {
        m_y += 14;
        auto* button = new QPushButton(text, m_view);
        button->setGeometry(kMargin, m_y, m_look.width - 2 * kMargin, 44);
        button->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        // The arguments go in by number, not by place in the text: %1 is the plate, %2 its pressed
        // shade and %3 the words, though %3 comes first.
        button->setStyleSheet(QStringLiteral("QPushButton { color: %3; background: %1; border: none; border-radius: 8px; }"
                                             "QPushButton:pressed { background: %2; }")
                                  .arg(ShellArt::kChosen.name(), ShellArt::kChosen.darker(125).name(),
                                       Palette::css(Palette::textOnColour)));
        // Adds the bottom margin too, so finish() can take m_y as the view's height.
        m_y += 44 + kMargin;
        return button;
    }

    // Sets the height the calls have added up. The transaction view, for example, comes to 420
    // after its last row and to 420 + 14 + 44 + 14 = 492 with the button.
    void finish() { m_view->resize(m_look.width, m_y); }

private:
    // A background in the darker half of the lightness range gets a lighter shade of itself as
    // plate; a lighter one gets the common surface colour.
    QColor rowPlate() const
    {
        return m_look.background.lightness() < 128 ? m_look.background.lighter(140) : Palette::surface;
    }

    QLabel* checkImage(const QString& name, QWidget* parent)
    {
        auto* mark = new QLabel(parent);
        mark->setPixmap(Images::named(name));
        // A 30 by 30 image at 6 from the top sits in the middle of a switch 42 high, ending 10
        // before its right edge.
        mark->setGeometry(parent->width() - 40, 6, 30, 30);
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        // An explicit hide lasts when the parent is shown, so the mark does not appear along with
        // its view.
        mark->hide();
        return mark;
    }

    // The Label type lets row() ask for a FittingLabel where the text has a bounded space. Without
    // a parent the label goes on the view itself.
    template <class Label = QLabel>
    Label* makeLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr)
    {
        auto* label = new Label(text, parent ? parent : m_view);
        label->setFont(font);
        // A press on a caption inside a row or switch goes to the button underneath it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        colour(label, color);
        return label;
    }

    QWidget* m_view;
    // Kept by reference, so the look must outlive the builder; the build methods pass the m_look
    // member, which does.
    const ReportSettingControls::Look& m_look;
    int m_y = 0;
};

// The texts stand in the order of the type buttons in radioButtons(), so index 1 is "Expense" in
// both.
const QStringList kTypeTexts{QStringLiteral("All"), QStringLiteral("Expense"), QStringLiteral("Income")};
const QStringList kOrderTexts{QStringLiteral("Ascending"), QStringLiteral("Descending")};

} // namespace

// The look for a panel 280 wide, the width of the tablet's panel background image. It uses the
// radio images drawn for a dark ground. The values are matched by position, so their order must
// follow Look.
ReportSettingControls::Look ReportSettingControls::sidePanelLook()
{
    return {280,
            QStringLiteral("radio_btn.png"),
            QStringLiteral("radio_btn_sel.png"),
            ShellArt::kPanel,
            Palette::reportTextOnDark,
            Palette::reportSubtextOnDark,
            Palette::textOnDark,
            Palette::reportOptionOnDark,
            Palette::reportOption};
}

// The look for a panel 320 wide on a light ground, with the radio images that have a white inside.
// Three radios get (320 - 28) / 3 = 97 each here.
ReportSettingControls::Look ReportSettingControls::controlPanelLook()
{
    return {320,
            QStringLiteral("radio_btn_v.png"),
            QStringLiteral("radio_btn_sel_v.png"),
            Palette::groupedBackground,
            Palette::darkSheet,
            Palette::reportCaption,
            Palette::plainText,
            Palette::reportOption,
            Palette::reportOption};
}

// Creates the views under parent, connects the clicks and sets the starting choices. The order
// matters: the look is stored first because building and colouring read it, and the loops need the
// finished buttons.
void ReportSettingControls::buildSettingViews(QWidget* parent, const Look& look, const Handlers& handlers)
{
    m_look = look;
    transcationView = buildTransactionView(parent);
    cashFlowView = buildCashFlowView(parent);
    billView = buildBillView(parent);
    budgetView = buildBudgetView(parent);

    for (Radio radio : {Radio::TranType, Radio::TranOrder, Radio::CashType, Radio::BillType, Radio::BillOrder,
                        Radio::BudgetState, Radio::BudgetIncExc}) {
        const QList<ImageButton*> buttons = radioButtons(radio);
        // The button is also the connection's context, so the connection ends with it. The lambda
        // keeps its own copy of the handlers, so the caller's object need not stay alive; it
        // reports the group and index and does not move the mark.
        for (int i = 0; i < buttons.size(); ++i)
            QObject::connect(buttons.at(i), &ImageButton::clicked, buttons.at(i), [handlers, radio, i] { handlers.radio(radio, i); });
        // Starts each group on its first entry, such as "All" or "Ascending". This calls choose()
        // directly, so no handler is run.
        choose(radio, 0);
    }
    for (Toggle toggle : {Toggle::IncludeTransactions, Toggle::IncludeHistory})
        QObject::connect(toggleButton(toggle), &ImageButton::clicked, toggleButton(toggle), [handlers, toggle] { handlers.toggle(toggle); });
    for (Row row : {Row::TranDate, Row::TranSort, Row::TranAccounts, Row::TranCategories, Row::CashDate, Row::CashColumn,
                    Row::BillDate, Row::BillSort, Row::BillCategories, Row::BudgetSelect})
        QObject::connect(rowButton(row), &QPushButton::clicked, rowButton(row), [handlers, row] { handlers.row(row); });
    // Relies on the kinds running from 0 to kKindCount - 1, each with a button in genReportBtn().
    for (int kind = 0; kind < kKindCount; ++kind)
        QObject::connect(genReportBtn(kind), &QPushButton::clicked, genReportBtn(kind), [handlers, kind] { handlers.generate(kind); });
    showSettingsView(Transactions);
}

// Fills the transaction report's column. The date row starts with an empty range text below its
// name, which has to be set later.
QWidget* ReportSettingControls::buildTransactionView(QWidget* parent)
{
    auto* view = new QWidget(parent);
    ColumnBuilder column(view, m_look);
    column.heading(QStringLiteral("TYPE"));
    column.radios({&tranTypeAllBtn, &tranTypeExpenseBtn, &tranTypeIncomeBtn},
                  {&tranTypeAllString, &tranTypeExpenseString, &tranTypeIncomeString}, kTypeTexts);
    column.heading(QStringLiteral("DATE RANGE"));
    tranDateTypeBtn = column.row(&tranDateTypeString, QStringLiteral("This Month"), &tranDateRangeString, QString(), true);
    column.heading(QStringLiteral("GROUP BY"));
    // Needed only because row() writes through the pointer. This caption does not change, so no
    // member keeps it.
    QLabel* groupCaption = nullptr;
    tranSortBtn = column.row(&groupCaption, QStringLiteral("Group by"), &tranSortString, QStringLiteral("Account"));
    column.radios({&tranOrderAscBtn, &tranOrderDescBtn}, {&tranOrderAscLabel, &tranOrderDescLabel}, kOrderTexts);
    column.heading(QStringLiteral("FILTER"));
    // These filter rows have no value label; their caption is kept in a member so that it can be
    // replaced.
    transelectAccountBtn = column.row(&transelectAccountString, QStringLiteral("Accounts"), nullptr, QString());
    transelectCategoryBtn = column.row(&transelectCategoryString, QStringLiteral("Categories"), nullptr, QString());
    transcationGenReportBtn = column.generate(QStringLiteral("Generate Report"));
    column.finish();
    return view;
}

// Fills the cash flow column, which has no order radios and no filter. Its column row starts on
// "Month", the fourth entry of sheetChoices(CashFlow).
QWidget* ReportSettingControls::buildCashFlowView(QWidget* parent)
{
    auto* view = new QWidget(parent);
    ColumnBuilder column(view, m_look);
    column.heading(QStringLiteral("TYPE"));
    column.radios({&cashTypeAllBtn, &cashTypeExpenseBtn, &cashTypeIncomeBtn},
                  {&cashTypeAllString, &cashTypeExpenseString, &cashTypeIncomeString}, kTypeTexts);
    column.heading(QStringLiteral("DATE RANGE"));
    cashDateTypeBtn = column.row(&cashDateTypeString, QStringLiteral("This Month"), &cashDateRangeString, QString(), true);
    column.heading(QStringLiteral("COLUMNS"));
    QLabel* columnCaption = nullptr;
    cashColumnBtn = column.row(&columnCaption, QStringLiteral("One column per"), &cashColumnString, QStringLiteral("Month"));
    cashFlowGenReportBtn = column.generate(QStringLiteral("Generate Report"));
    column.finish();
    return view;
}

// Laid out like the transaction column, with sorting in place of grouping and a single filter row.
QWidget* ReportSettingControls::buildBillView(QWidget* parent)
{
    auto* view = new QWidget(parent);
    ColumnBuilder column(view, m_look);
    column.heading(QStringLiteral("TYPE"));
    column.radios({&billTypeAllBtn, &billTypeExpenseBtn, &billTypeIncomeBtn},
                  {&billTypeAllString, &billTypeExpenseString, &billTypeIncomeString}, kTypeTexts);
    column.heading(QStringLiteral("DATE RANGE"));
    billDateTypeBtn = column.row(&billDateTypeString, QStringLiteral("This Month"), &billDateRangeString, QString(), true);
    column.heading(QStringLiteral("SORT BY"));
    QLabel* sortCaption = nullptr;
    billSortBtn = column.row(&sortCaption, QStringLiteral("Sort by"), &billSortString, QStringLiteral("Status"));
    column.radios({&billSortAscBtn, &billSortDescBtn}, {&billSortAscLabel, &billSortDescLabel}, kOrderTexts);
    column.heading(QStringLiteral("FILTER"));
    // Despite the member names this row is about categories, and rowButton() returns it for
    // Row::BillCategories.
    billAccountBtn = column.row(&billAccountString, QStringLiteral("Categories"), nullptr, QString());
    billGenReportBtn = column.generate(QStringLiteral("Generate Report"));
    column.finish();
    return view;
}

// Fills the budget column, the only one with switches and the only one without a date row.
QWidget* ReportSettingControls::buildBudgetView(QWidget* parent)
{
    auto* view = new QWidget(parent);
    ColumnBuilder column(view, m_look);
    column.heading(QStringLiteral("BUDGETS"));
    budgetSelectBtn = column.row(&budgetSelectString, QStringLiteral("Budgets"), nullptr, QString());
    // The labels are made so that the texts show, but they are not kept, as choose() does not
    // recolour this group.
    QLabel* incLabel = nullptr;
    QLabel* excLabel = nullptr;
    column.radios({&budgetIncBtn, &budgetExcBtn}, {&incLabel, &excLabel},
                  {QStringLiteral("Include"), QStringLiteral("Exclude")});
    column.heading(QStringLiteral("STATE"));
    QLabel* stateLabels[4] = {};
    // The four states are split over two lines to leave room for their texts, yet they form one
    // group: radioButtons() joins them as 0 to 3, so picking "Upcoming" reports 2 and clears the
    // first line.
    column.radios({&budgetTypeAllBtn, &budgetTypeCurrentBtn}, {&stateLabels[0], &stateLabels[1]},
                  {QStringLiteral("All"), QStringLiteral("Current")});
    column.radios({&budgetTypeUpcomingBtn, &budgetTypeOutBtn}, {&stateLabels[2], &stateLabels[3]},
                  {QStringLiteral("Upcoming"), QStringLiteral("Over budget")});
    column.heading(QStringLiteral("INCLUDE"));
    budgetIncTranBtn = column.toggle(QStringLiteral("Transactions"), &budgetIncTranSelect);
    budgetIncHistoryBtn = column.toggle(QStringLiteral("History"), &budgetIncHistorySelect);
    budgetGenReportBtn = column.generate(QStringLiteral("Generate Report"));
    column.finish();
    return view;
}

// Returns null for a number that is no kind, such as the -1 used to hide the views.
QWidget* ReportSettingControls::settingsView(int kind) const
{
    switch (kind) {
    case Transactions: return transcationView;
    case CashFlow: return cashFlowView;
    case Bills: return billView;
    case Budgets: return budgetView;
    default: return nullptr;
    }
}

// The button at the foot of the kind's view, or null when the number is no kind.
QPushButton* ReportSettingControls::genReportBtn(int kind) const
{
    switch (kind) {
    case Transactions: return transcationGenReportBtn;
    case CashFlow: return cashFlowGenReportBtn;
    case Bills: return billGenReportBtn;
    case Budgets: return budgetGenReportBtn;
    default: return nullptr;
    }
}

// Shows one view and hides the others. The views must have been built, since each is used without
// a null check.
void ReportSettingControls::showSettingsView(int kind)
{
    for (int each = 0; each < kKindCount; ++each)
        settingsView(each)->setVisible(each == kind);
}

void ReportSettingControls::hideSettingsViews()
{
    // No kind has the number -1, so this matches no view and hides them all.
    showSettingsView(-1);
}

// The order within a list defines the index used by the handlers, choose() and selectedIndex(), so
// reordering one changes what a stored or reported index means.
QList<ImageButton*> ReportSettingControls::radioButtons(Radio radio) const
{
    switch (radio) {
    case Radio::TranType: return {tranTypeAllBtn, tranTypeExpenseBtn, tranTypeIncomeBtn};
    case Radio::TranOrder: return {tranOrderAscBtn, tranOrderDescBtn};
    case Radio::CashType: return {cashTypeAllBtn, cashTypeExpenseBtn, cashTypeIncomeBtn};
    case Radio::BillType: return {billTypeAllBtn, billTypeExpenseBtn, billTypeIncomeBtn};
    case Radio::BillOrder: return {billSortAscBtn, billSortDescBtn};
    case Radio::BudgetState: return {budgetTypeAllBtn, budgetTypeCurrentBtn, budgetTypeUpcomingBtn, budgetTypeOutBtn};
    case Radio::BudgetIncExc: return {budgetIncBtn, budgetExcBtn};
    }
    return {};
}

// Where labels are returned, they run parallel to radioButtons(), because choose() applies one
// index to both.
QList<QLabel*> ReportSettingControls::radioLabels(Radio radio) const
{
    switch (radio) {
    case Radio::TranType: return {tranTypeAllString, tranTypeExpenseString, tranTypeIncomeString};
    case Radio::TranOrder: return {tranOrderAscLabel, tranOrderDescLabel};
    case Radio::CashType: return {cashTypeAllString, cashTypeExpenseString, cashTypeIncomeString};
    case Radio::BillType: return {billTypeAllString, billTypeExpenseString, billTypeIncomeString};
    case Radio::BillOrder: return {billSortAscLabel, billSortDescLabel};
    case Radio::BudgetState:
    case Radio::BudgetIncExc: break; // their labels keep one colour
    }
    return {};
}

// Reads the choice back from the buttons, as no separate index is stored. Gives -1 when none is
// selected.
int ReportSettingControls::selectedIndex(Radio radio) const
{
    const QList<ImageButton*> buttons = radioButtons(radio);
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i)->isSelected())
            return i;
    }
    return -1;
}

// Marks one button of a group and clears the rest, then recolours the labels. An index outside the
// group, such as -1, clears them all.
void ReportSettingControls::choose(Radio radio, int index)
{
    const QList<ImageButton*> buttons = radioButtons(radio);
    for (int i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setSelected(i == index);
    // The type groups and the order groups use different colours for the entries that are not
    // chosen.
    const bool typeGroup = radio == Radio::TranType || radio == Radio::CashType || radio == Radio::BillType;
    const QList<QLabel*> labels = radioLabels(radio);
    for (int i = 0; i < labels.size(); ++i)
        colour(labels.at(i), i == index ? m_look.chosen : typeGroup ? m_look.typeOther : m_look.orderOther);
}

// There are only two switches, so whatever is not the transactions one is taken as the history
// one.
ImageButton* ReportSettingControls::toggleButton(Toggle toggle) const
{
    return toggle == Toggle::IncludeTransactions ? budgetIncTranBtn : budgetIncHistoryBtn;
}

QLabel* ReportSettingControls::toggleCheck(Toggle toggle) const
{
    return toggle == Toggle::IncludeTransactions ? budgetIncTranSelect : budgetIncHistorySelect;
}

// Changes the button and its check together: the button's state is what copyChoicesFrom() reads,
// the check is what the user sees.
void ReportSettingControls::setToggle(Toggle toggle, bool on)
{
    toggleButton(toggle)->setSelected(on);
    toggleCheck(toggle)->setVisible(on);
}

// Maps a row to its button, so that all the rows can be connected in one loop.
QPushButton* ReportSettingControls::rowButton(Row row) const
{
    switch (row) {
    case Row::TranDate: return tranDateTypeBtn;
    case Row::TranSort: return tranSortBtn;
    case Row::TranAccounts: return transelectAccountBtn;
    case Row::TranCategories: return transelectCategoryBtn;
    case Row::CashDate: return cashDateTypeBtn;
    case Row::CashColumn: return cashColumnBtn;
    case Row::BillDate: return billDateTypeBtn;
    case Row::BillSort: return billSortBtn;
    case Row::BillCategories: return billAccountBtn;
    case Row::BudgetSelect: return budgetSelectBtn;
    }
    return nullptr;
}

// The texts a sheet offers for the kind's group, column or sort row. The starting values
// "Account", "Month" and "Status" are among them. Budgets and unknown numbers have none.
QStringList ReportSettingControls::sheetChoices(int kind)
{
    switch (kind) {
    case Transactions: return {QStringLiteral("Account"), QStringLiteral("Category")};
    case CashFlow:
        return {QStringLiteral("Week"), QStringLiteral("Two Weeks"), QStringLiteral("Half Month"),
                QStringLiteral("Month"), QStringLiteral("Quarter"), QStringLiteral("Year")};
    case Bills: return {QStringLiteral("Status"), QStringLiteral("Category"), QStringLiteral("Date")};
    default: return {};
    }
}

// The value label that shows the sheet's choice, null for the kinds without choices in
// sheetChoices().
QLabel* ReportSettingControls::sheetLabel(int kind) const
{
    switch (kind) {
    case Transactions: return tranSortString;
    case CashFlow: return cashColumnString;
    case Bills: return billSortString;
    default: return nullptr;
    }
}

// Leads from a clicked row to its kind. Rows without a sheet give -1, for which sheetChoices() is
// empty and sheetLabel() null.
int ReportSettingControls::sheetKind(Row row)
{
    return row == Row::TranSort ? Transactions : row == Row::CashColumn ? CashFlow : row == Row::BillSort ? Bills : -1;
}

// Gives the label with the range's name, such as "This Month"; the dates below it are in a label
// of their own. Rows other than the date rows give null.
QLabel* ReportSettingControls::dateNameLabel(Row row) const
{
    switch (row) {
    case Row::TranDate: return tranDateTypeString;
    case Row::CashDate: return cashDateTypeString;
    case Row::BillDate: return billDateTypeString;
    default: return nullptr;
    }
}

// Brings these controls to the state of another set, both already built. No handler runs, and
// which view is showing is not copied.
void ReportSettingControls::copyChoicesFrom(const ReportSettingControls& other)
{
    for (Radio radio : {Radio::TranType, Radio::TranOrder, Radio::CashType, Radio::BillType, Radio::BillOrder,
                        Radio::BudgetState, Radio::BudgetIncExc})
        choose(radio, other.selectedIndex(radio));
    for (Toggle toggle : {Toggle::IncludeTransactions, Toggle::IncludeHistory})
        setToggle(toggle, other.toggleButton(toggle)->isSelected());
    // Pointers to members name the same label in both objects. A new label whose text can change
    // has to be added here, or it keeps its old text after a copy; fixed captions are left out.
    const QList<QLabel* ReportSettingControls::*> texts = {
        &ReportSettingControls::tranDateTypeString, &ReportSettingControls::tranDateRangeString,
        &ReportSettingControls::tranSortString,     &ReportSettingControls::transelectAccountString,
        &ReportSettingControls::transelectCategoryString, &ReportSettingControls::cashDateTypeString,
        &ReportSettingControls::cashDateRangeString, &ReportSettingControls::cashColumnString,
        &ReportSettingControls::billDateTypeString, &ReportSettingControls::billDateRangeString,
        &ReportSettingControls::billSortString,     &ReportSettingControls::billAccountString,
        &ReportSettingControls::budgetSelectString,
    };
    for (QLabel* ReportSettingControls::*label : texts)
        (this->*label)->setText((other.*label)->text());
}
