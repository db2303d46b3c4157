/*
 * Builds the tablet's two transaction rows from fixed frames: a wide one with hidden action
 * buttons, and a narrow one with a day column. Small helpers make each label, picture or button
 * with its frame and look, and the constructors only place them. Text labels may shrink and be
 * elided while money labels stay whole, and FigureRow ties each amount to the labels that share
 * its room. The cells hold no transaction; their owner fills the public labels.
 */
#include "screens/common/ipad_ExpenseCell.h"

#include <QLabel>
#include <QPushButton>

#include "kit/FigureRow.h"
#include "kit/FigureText.h"
#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "kit/RowText.h"

namespace {

const QColor kText = Palette::rowText;
const QColor kSoft = Palette::secondaryText;

// Gives a label its frame and look and returns the same pointer, so that the two factories below
// can wrap the construction in one expression.
QLabel* styled(QLabel* view, const QRect& frame, const QFont& font, const QColor& color, Qt::Alignment alignment)
{
    view->setGeometry(frame);
    view->setFont(font);
    view->setAlignment(alignment);
    view->setAttribute(Qt::WA_TranslucentBackground);
    // The text is drawn in the WindowText role, the one setLabelColor() changes; with another role
    // here the colour would not show.
    view->setForegroundRole(QPalette::WindowText);
    setLabelColor(view, color);
    return view;
}

// A row's text shrinks to fit its column, and only then is elided: a long
// short date, a name or a memo never stops mid-letter at the column's edge.
QLabel* textLabel(QWidget* parent, const QRect& frame, const QFont& font, const QColor& color,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    return styled(new FittingLabel(QString(), parent), frame, font, color, alignment);
}

// A money figure shows whole, shrunk where it must be (FigureText).
QLabel* figureLabel(QWidget* parent, const QRect& frame, const QFont& font, const QColor& color)
{
    return FigureText::keepWhole(styled(new QLabel(parent), frame, font, color, Qt::AlignRight | Qt::AlignVCenter));
}

QFont bold(qreal points)
{
    return Fonts::named(QStringLiteral("HelveticaNeue-Bold"), points);
}

QLabel* picture(QWidget* parent, const QRect& frame, const QString& name)
{
    auto* view = new QLabel(parent);
    view->setGeometry(frame);
    view->setScaledContents(true);
    // An empty name leaves the label without a picture, for the owner to set later, as with
    // clearedIcon.
    if (!name.isEmpty())
        view->setPixmap(Images::named(name));
    return view;
}

QPushButton* imageButton(QWidget* parent, const QRect& frame, const QString& name)
{
    auto* button = new QPushButton(parent);
    button->setGeometry(frame);
    button->setFlat(true);
    button->setIcon(Images::named(name));
    // The icon is given the whole frame, as a button would otherwise draw it at the style's small
    // default size.
    button->setIconSize(frame.size());
    // The button starts hidden because its place overlaps the amount's column.
    button->hide();
    return button;
}

} // namespace

// Works on a copy of the label's palette, so its other roles keep their colours; the new colour
// holds for the active, inactive and disabled states alike.
void setLabelColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

ipad_ExpenseCell::ipad_ExpenseCell(const QString& reuseIdentifier)
    : ImageBackedCell(reuseIdentifier)
{
    setBackgroundColor(Qt::transparent);
    QWidget* content = contentView();
    clearedIcon = picture(content, QRect(10, 10, 26, 26), QString());
    clearedIcon->hide();
    cycleImageView = picture(content, QRect(0, 0, 20, 20), QStringLiteral("recycle_mark_filp.png"));
    cycleImageView->hide();
    timeLabel = textLabel(content, QRect(45, 0, 80, 44), bold(14), kText);
    accountLabel = textLabel(content, QRect(125, 0, 120, 44), bold(14), kText);
    // The payee and memo run to a gap before the category's column; the
    // category runs to the amount's far end, and the amount, laid out first,
    // leaves it all but its drawn figure and a gap. Neither stops short of
    // what its row leaves free.
    const QRect category(410, 0, 260, 44);
    // The payee starts at 255 and the category at 410, which leaves 155 less the gap.
    const int payeeWidth = category.left() - FigureRow::kGap - 255;
    payeeLabel = textLabel(content, QRect(255, 0, payeeWidth, 44), bold(14), kText);
    memoLabel = textLabel(content, QRect(255, 25, payeeWidth, 20), Fonts::named(QStringLiteral("HelveticaNeue"), 12), kSoft);
    categoryLabel = textLabel(content, category, bold(14), kText);
    // The box ends at 550 + 120 = 670, the same edge as the category's 410 + 260, so the two
    // overlap on purpose.
    spentLabel = figureLabel(content, QRect(550, 0, 120, 44), bold(14), kText);
    runningBalanceLabel = figureLabel(content, QRect(), bold(14), kText);
    runningBalanceLabel->hide();
    // The labels must exist by now, since their pointers are handed over here.
    FigureRow::keep(spentLabel, {categoryLabel, payeeLabel});
    cellDuplicateBtn = imageButton(content, QRect(552, 0, 62, 44), QStringLiteral("btn_duplicate.png"));
    cellDeleteBtn = imageButton(content, QRect(624, 0, 56, 44), QStringLiteral("btn_delete2.png"));
}

void ipad_ExpenseCell::setShowOther(bool showOther)
{
    m_showOther = showOther;
    accountLabel->setVisible(!showOther);
}

void ipad_ExpenseCell::setPayeeAndMemo(const QString& payee, const QString& memo)
{
    // Only the top and height change below; the left edge and width are kept as they stand.
    const QRect row = payeeLabel->geometry();
    // With a memo the payee covers 2 to 24 and the memo starts at 25; alone, the payee takes all
    // 44.
    payeeLabel->setGeometry(row.x(), memo.isEmpty() ? 0 : 2, row.width(), memo.isEmpty() ? 44 : 22);
    RowText::setElidedText(payeeLabel, payee);
    // The memo is set even when empty, so that a reused row does not keep the last one's text.
    RowText::setElidedText(memoLabel, memo);
}

ipad_ExpenseCell_NS::ipad_ExpenseCell_NS(const QString& reuseIdentifier)
    : ImageBackedCell(reuseIdentifier)
{
    setBackgroundColor(Qt::transparent);
    QWidget* content = contentView();
    weekLabel = textLabel(content, QRect(5, 0, 40, 20), bold(10), kSoft);
    // The box is 44 wide, up to the separator, so the day is centred in its column.
    dayLabel = textLabel(content, QRect(0, 15, 44, 24), bold(20), kText, Qt::AlignCenter);
    auto* separator = new QWidget(content);
    separator->setGeometry(44, 0, 1, 44);
    // A plain widget paints its Window colour only with this on; without it the line would not
    // show.
    separator->setAutoFillBackground(true);
    QPalette palette = separator->palette();
    palette.setColor(QPalette::Window, Palette::separatorLight);
    separator->setPalette(palette);
    payeeLabel = textLabel(content, QRect(54, 0, 150, 44), bold(16), kText);
    spentLabel = figureLabel(content, QRect(200, 0, 100, 44), bold(16), kText);
    // The payee's box ends at 204 and the amount's begins at 200, so the amount has to be given
    // precedence here too.
    FigureRow::keep(spentLabel, {payeeLabel});
}
