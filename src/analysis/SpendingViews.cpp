/*
 * Draws the plates, icons and row backgrounds of the spending screens and builds their common
 * parts: page layout, kind buttons, pie items and transaction rows. Painters go into the Images
 * registry under a file name, and widgets later ask for a picture by that string, so a name has to
 * match on both sides. KindButtons starts with null pointers that build() fills, so build() or
 * buildHeader() has to run before its other methods. Transaction rows pass through
 * transactionCell(), which finds or makes a cell and has fillTransactionRow() set its content.
 */
#include "analysis/SpendingViews.h"

#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "kit/TabBarController.h"
#include "kit/TableView.h"
#include "model/Transaction.h"
#include "screens/PhoneShell.h"
#include "screens/ShellArt.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/ExpenseCell.h"
#include "services/AccountRegister.h"
#include "services/MediumDateStyle.h"
#include "services/ZVNormalClass.h"
#include "widgets/ClearCusBtn.h"

namespace {

const QColor kNeutral = Palette::rowText; // a transfer's name and amount
const QColor kPanel = Palette::darkPanelRaised;

// Captures just the flag and takes the size when drawing, so one painter serves plates of
// different sizes. The half-pixel inset keeps the 1-wide outline inside the picture: on a 114 by
// 44 plate the rectangle runs from 0.5 to 113.5 across, and the pen covers 0 to 114.
Images::Painter kindPlate(bool selected)
{
    return [selected](QPainter& p, const QSize& s) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(selected ? QPen(Palette::segmentOutline, 1) : Qt::NoPen);
        p.setBrush(selected ? Palette::segmentChosen : Palette::segment);
        p.drawRoundedRect(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1), 6, 6);
    };
}

void paintList(QPainter& p, const QSize& s)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The round cap is what turns drawPoint() into a dot; a flat cap would not give a round one.
    p.setPen(QPen(Palette::textOnColour, 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal y = s.height() / 2.0 - 6 + i * 6;
        p.drawPoint(QPointF(s.width() / 2.0 - 8, y));
        p.drawLine(QPointF(s.width() / 2.0 - 4, y), QPointF(s.width() / 2.0 + 9, y));
    }
}

void paintPie(QPainter& p, const QSize& s)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(s.width() / 2.0 - 9, s.height() / 2.0 - 9, 18, 18);
    p.setPen(QPen(Palette::textOnColour, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc);
    p.setBrush(Palette::surface);
    // Qt counts pie angles in sixteenths of a degree, anticlockwise from three o'clock. The slice
    // therefore starts at twelve o'clock, and the negative span takes it 110 degrees clockwise.
    p.drawPie(disc, 90 * 16, -110 * 16);
}

// The fill comes first because it covers the whole picture; the rule is then laid over its last
// pixel line, y 49 in a row 50 high.
Images::Painter row(const QColor& color)
{
    return [color](QPainter& p, const QSize& s) {
        p.fillRect(QRect(QPoint(), s), color);
        p.fillRect(QRect(0, s.height() - 1, s.width(), 1), Palette::lightRule);
    };
}

} // namespace

namespace SpendingViews {

// KindButtons::build() puts the names of the four kind plates together from a stem and a suffix,
// so a rename here needs the same change there.
void registerImages()
{
    {
        const struct
        {
            const char* name;
            QSize size;
            Images::Painter painter;
        } pieces[] = {
            {"btn_week.png", QSize(50, 30), ShellArt::textPlate(QStringLiteral("Week"))},
            {"btn_month.png", QSize(50, 30), ShellArt::textPlate(QStringLiteral("Month"))},
            {"btn_year.png", QSize(50, 30), ShellArt::textPlate(QStringLiteral("Year"))},
            {"btn_Custom.png", QSize(50, 30), ShellArt::textPlate(QStringLiteral("Custom"))},
            {"spending_btn_list.png", QSize(34, 30), paintList},
            {"btn_report.png", QSize(34, 30), paintPie},
            {"btn_expense_114_44.png", QSize(114, 44), kindPlate(false)},
            {"btn_expense_sel_114_44.png", QSize(114, 44), kindPlate(true)},
            {"btn_income_114_44.png", QSize(114, 44), kindPlate(false)},
            {"btn_income_sel_114_44.png", QSize(114, 44), kindPlate(true)},
            {"spending_cell_white_50.png", QSize(320, 50), row(Palette::surface)},
            {"section_header_482_20.png", QSize(484, 20), row(Palette::sectionHeaderOnDark)},
        };
        for (const auto& piece : pieces)
            Images::registerPainter(QStringLiteral("SpendingViews"), QString::fromLatin1(piece.name), piece.size, piece.painter);
    }
}

// Size and state are both part of the name, so the name serves as the cache key: a selected plate
// of 90 by 30 is "spending_plate_sel_90_30.png". A repeated request finds it provided and
// registers nothing.
QString plateImage(const QSize& size, bool selected)
{
    const QString name = QStringLiteral("spending_plate%1_%2_%3.png")
                             .arg(selected ? QStringLiteral("_sel") : QString())
                             .arg(size.width())
                             .arg(size.height());
    if (!Images::provides(name))
        Images::registerPainter(QStringLiteral("SpendingViews"), name, size, kindPlate(selected));
    return name;
}

// The channels go to QColor's integer constructor, which expects 0 to 255 and gives an opaque
// colour.
QColor colorOf(const RgbColor& color)
{
    return QColor(color.red, color.green, color.blue);
}

void paintSwatch(QWidget* swatch, const RgbColor& color)
{
    // A style sheet, so the colour stays when a table row takes the swatch in.
    swatch->setAttribute(Qt::WA_StyledBackground);
    // name() writes the colour as #rrggbb, without alpha: (200, 16, 4) becomes "background-color:
    // #c81004;".
    swatch->setStyleSheet(QStringLiteral("background-color: %1;").arg(colorOf(color).name()));
}

// Gives one item per slice in the same order. The percentage is copied rather than worked out from
// the amounts again, so the pie shows the share the slices were given.
QList<PiChartViewItem> pieItems(const QList<SpendingSlice>& slices)
{
    QList<PiChartViewItem> items;
    for (const SpendingSlice& slice : slices) {
        PiChartViewItem item(slice.cName, colorOf(slice.cColor), slice.cData.toAmount());
        item.cPercent = slice.cPercent;
        item.indexOfMemArr = slice.indexOfMemArr;
        items.append(item);
    }
    return items;
}

QVBoxLayout* stackedPage(QWidget* page)
{
    AccountsArt::fillBackground(page, Palette::surface);
    // Built on the page, the layout belongs to it; callers add to the returned pointer but must
    // not delete it.
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

TableView* addList(QVBoxLayout* page, int rowHeight)
{
    auto* list = new TableView(TableView::Style::Plain);
    list->setRowHeight(rowHeight);
    // The layout gives the parentless list to the page as its child. Stretch 1 lets it take the
    // height that the fixed parts leave over.
    page->addWidget(list, 1);
    return list;
}

// The two halves are independent: without a phone shell the kit's bar is still hidden, and a
// screen outside a tab bar controller still brings up the shell's bar.
void showShellTabBar(ViewController& screen, PhoneShell* phone)
{
    if (phone)
        phone->showCustomerTabbar();
    if (TabBarController* tabs = screen.tabBarController())
        tabs->tabBar()->hide();
}

// The table holds the addresses of the struct's own pointers, so one loop creates both buttons and
// fills all six fields. The buttons span 40 to 154 and 166 to 280, which leaves a gap of 12 and
// equal margins of 40 in a width of 320.
void KindButtons::build(QWidget* parent, int y)
{
    const struct
    {
        ImageButton** button;
        QLabel** title;
        QLabel** amount;
        int x;
        const char* image;
        const char* caption;
    } kinds[] = {
        {&expModuleBtn, &expbtnTitleString, &expbtnAmountString, 40, "btn_expense", "Expense"},
        {&incModuleBtn, &incbtnTitleString, &incbtnAmountString, 166, "btn_income", "Income"},
    };
    for (const auto& kind : kinds) {
        auto* button = new ImageButton(parent);
        button->setGeometry(kind.x, y, 114, 44);
        button->setImage(QStringLiteral("%1_114_44.png").arg(QLatin1String(kind.image)));
        button->setImage(QStringLiteral("%1_sel_114_44.png").arg(QLatin1String(kind.image)), ImageButton::State::Selected);
        *kind.title = AccountsArt::label(button, QRect(0, 3, 114, 18), AccountsArt::bold(13), Palette::textOnColour, Qt::AlignHCenter);
        (*kind.title)->setText(QLatin1String(kind.caption));
        *kind.amount = AccountsArt::figure(button, QRect(2, 20, 110, 22), AccountsArt::bold(15),
                                           AccountsArt::kPanelText, Qt::AlignHCenter);
        *kind.button = button;
    }
}

// The returned widget has no parent, so the caller has to place it. The band is 56 high whatever
// `height` is, and the 44-high buttons at y 6 leave 6 below them. They are created after the band
// and so lie over it.
QWidget* KindButtons::buildHeader(int height)
{
    auto* header = new QWidget;
    header->setFixedHeight(height);
    auto* band = new QWidget(header);
    band->setGeometry(0, 0, 320, 56);
    AccountsArt::fillBackground(band, kPanel);
    build(header, 6);
    return header;
}

// Both connections end when `receiver` is destroyed, and each lambda keeps its own copy of
// `change`. A second call would connect again and report a tap twice.
void KindButtons::onTap(QObject* receiver, const std::function<void(int tag)>& change)
{
    QObject::connect(expModuleBtn, &QAbstractButton::clicked, receiver, [change] { change(0); });
    QObject::connect(incModuleBtn, &QAbstractButton::clicked, receiver, [change] { change(1); });
}

// Tag 0 means expenses and any other value means income. With expenses shown, tag 1 sets the
// caller's flag to false, moves the highlight and returns true; the same tag again returns false
// and touches nothing. The first display therefore needs a direct call of showKind().
bool KindButtons::choose(int tag, bool& isShowExpenseData)
{
    const bool expenses = tag == 0;
    if (expenses == isShowExpenseData)
        return false;
    isShowExpenseData = expenses;
    showKind(expenses);
    return true;
}

void KindButtons::showKind(bool expenses)
{
    expModuleBtn->setSelected(expenses);
    incModuleBtn->setSelected(!expenses);
    AccountsArt::setTextColor(expbtnTitleString, expenses ? Palette::expenseToggleOn : Palette::expenseToggleOff);
    AccountsArt::setTextColor(incbtnTitleString, expenses ? Palette::incomeToggleOff : Palette::incomeToggleOn);
    // The title colours are drawn on dark plates: the highlighted kind reads
    // white, the other dims to its own colour.
    if (expenses)
        AccountsArt::setTextColor(expbtnTitleString, Palette::textOnColour);
    else
        AccountsArt::setTextColor(incbtnTitleString, Palette::textOnColour);
}

// Signs are dropped, since the button's title already tells which kind the amount is.
void KindButtons::setAmounts(const ZVNormalClass& zvnc, Money expense, Money income)
{
    expbtnAmountString->setText(zvnc.formatterString(expense.abs()));
    incbtnAmountString->setText(zvnc.formatterString(income.abs()));
}

void KindButtons::setEnabled(bool enabled)
{
    expModuleBtn->setEnabled(enabled);
    incModuleBtn->setEnabled(enabled);
}

// A reused cell still carries its last transaction's content, so colours, texts, the recurring
// mark and the background are set again on each call, whatever the row. `t` must not be null.
void fillTransactionRow(ExpenseCell* cell, const Transaction* t, int row, const ZVNormalClass& zvnc)
{
    const RegisterAmount amount = AccountRegister::amountOf(t, nullptr);
    // Stays for an amount that is neither spent nor received.
    QColor tone = kNeutral;
    if (amount.tone == RegisterAmount::Tone::Spent)
        tone = AccountsArt::kExpense;
    else if (amount.tone == RegisterAmount::Tone::Received)
        tone = AccountsArt::kIncome;
    AccountsArt::setTextColor(cell->spentLabel, tone);
    cell->spentLabel->setText(zvnc.formatterString(amount.shown));
    cell->timeLabel->setText(MediumDateStyle::rowDate(t->dateTime()));
    cell->cycleImageView->setHidden(t->recurringType() == QLatin1String("No Recurring"));
    cell->setStringPostionByStatus(false);
    AccountsArt::setTextColor(cell->nameLabel, AccountRegister::isTransfer(t) ? kNeutral : Palette::memoText);
    AccountsArt::setElidedText(cell->nameLabel, AccountRegister::nameOf(t));
    AccountsArt::setElidedText(cell->memoLabel, AccountRegister::memoOf(t));
    // Row 0 and the other even rows are gray, odd rows white.
    cell->setBackgroundImage(
        Images::named(row % 2 ? QStringLiteral("cell_white_44.png") : QStringLiteral("cell_gray_44.png")));
    cell->clearBtn->hide();
}

ExpenseCell* transactionCell(TableView* table, const QString& identifier, const Transaction* transaction, int row,
                             const ZVNormalClass& zvnc)
{
    // The cast is unchecked, so within a table `identifier` must be used for ExpenseCell alone.
    auto* cell = static_cast<ExpenseCell*>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = new ExpenseCell(identifier);
    fillTransactionRow(cell, transaction, row, zvnc);
    return cell;
}

} // namespace SpendingViews
