/*
 * Lays out a transaction row around its two right-hand figures and supplies the actions behind a
 * swipe. The constructor places every part once; after the list has filled in the texts,
 * setStringPostionByStatus() fits the memo and the name to the amount, the date and the repeat
 * mark. The swipe functions are static and keep no state in the row: the guides' progress lives in
 * the user defaults, and the swiped row in the table.
 */
#include "screens/common/ExpenseCell.h"

#include <QLabel>

#include <algorithm>

#include "kit/FigureRow.h"
#include "kit/FigureText.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "kit/TableView.h"
#include "kit/UserDefaults.h"
#include "widgets/ClearCusBtn.h"

const QString ExpenseCell::kSwipeGuideKey = QStringLiteral("atvc_swipfirsttoBeTransactionView");
const QString ExpenseCell::kTapGuideKey = QStringLiteral("atvc_tapOverViewDefault");

namespace {

// The repeat mark before the date, and the gap between them.
constexpr int kMarkSize = 20;
constexpr int kMarkGap = 4;

// One grey value serves all three colour channels, so 99 gives rgb(99, 99, 99). Vertical centring
// is added here, and callers pass only the horizontal side.
QLabel* textLine(QWidget* parent, const QRect& frame, qreal points, int grey, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setGeometry(frame);
    label->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), points));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: rgb(%1, %1, %1); background: transparent;").arg(grey));
    return label;
}

QLabel* imageView(QWidget* parent, const QRect& frame, const QString& image = QString())
{
    auto* view = new QLabel(parent);
    view->setGeometry(frame);
    view->setScaledContents(true);
    if (!image.isEmpty())
        view->setPixmap(Images::named(image));
    return view;
}

} // namespace

ExpenseCell::ExpenseCell(const QString& reuseIdentifier, QWidget* parent)
    : ImageBackedCell(reuseIdentifier, parent)
{
    setBackgroundColor(Palette::surface);
    QWidget* content = contentView();
    nameLabel = textLine(content, QRect(8, 24, 200, 20), 12, 99, Qt::AlignLeft);
    cycleImageView = imageView(content, QRect(215, 23, 20, 20), QStringLiteral("ipad_icon_cycle.png"));
    cycleImageView->hide();
    clearedImg = imageView(content, QRect(6, 13, 19, 19));
    clearedImg->hide();
    // The amount and the date are children of the cell itself, while the memo and the name sit in
    // the content view. Their positions therefore need converting before they are compared.
    spentLabel = FigureText::keepWhole(textLine(this, QRect(110, 5, 200, 20), 14, 220, Qt::AlignRight));
    memoLabel = textLine(content, QRect(8, 5, 220, 20), 14, 50, Qt::AlignLeft);
    timeLabel = textLine(this, QRect(110, 24, 200, 20), 12, 99, Qt::AlignRight);
    // The amount and the date are laid out first; the memo and the name
    // beside them take what is left.
    FigureRow::keep(spentLabel, {memoLabel});
    FigureRow::keep(timeLabel, {nameLabel});
    clearBtn = new ClearCusBtn(this);
    clearBtn->setGeometry(0, 1, 40, 40);
    clearBtn->setImage(Images::named(QStringLiteral("clear_unselect.png")), ClearCusBtn::Normal);
    clearBtn->setImage(Images::named(QStringLiteral("clear_select.png")), ClearCusBtn::Selected);
    clearBtn->hide();
}

// Call this again whenever the date or the repeat mark changes, since the mark's place and the
// name's width are computed here from what is currently set.
void ExpenseCell::setStringPostionByStatus(bool reconciling)
{
    clearedImg->setVisible(reconciling);
    const int left = reconciling ? 40 : 8;
    // Each line's text runs to its figure's far end: the amount and the
    // date, laid out first, leave it all but their drawn text and a gap. A
    // repeat mark stands just before the date, and the name ends before it.
    const auto inContent = [this](int x) { return contentView()->mapFromParent(QPoint(x, 0)).x(); };
    const QRect spent = spentLabel->geometry();
    // With the content view at the cell's left edge, an amount label from 110 and 200 wide ends at
    // 310, so the memo is 302 wide, or 270 when reconciling. The + 1 is there because
    // QRect::right() names the last pixel inside.
    memoLabel->setGeometry(left, 5, inContent(spent.right() + 1) - left, 20);
    const QRect time = timeLabel->geometry();
    int nameEnd = inContent(time.right() + 1);
    // isHidden() reports the mark's own setting; isVisible() would also be false while the row is
    // not on screen yet.
    if (!cycleImageView->isHidden()) {
        const int dateLeft = inContent(time.left() + FigureRow::drawnFigure(timeLabel).left());
        // If the drawn date begins at 200, the mark starts at 200 - 4 - 20 = 176, and the name
        // stops one figure gap before that.
        cycleImageView->setGeometry(dateLeft - kMarkGap - kMarkSize, 24, kMarkSize, kMarkSize);
        nameEnd = cycleImageView->x() - FigureRow::kGap;
    }
    // A wide date can push the name's end left of its start; the width is then 0.
    nameLabel->setGeometry(left, 24, std::max(0, nameEnd - left), 20);
}

// For an owner with guides the call itself writes to the user defaults, so it counts as a swipe
// and is meant for the moment the buttons come out. The actions keep the plain owner pointer,
// which must stay valid as long as they can be pressed.
QList<TableViewRowAction> ExpenseCell::swipeActions(ExpenseCellOwner* owner, IndexPath indexPath)
{
    if (!owner)
        return {};
    if (owner->showsGuides()) {
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setValue(kSwipeGuideKey, true);
        owner->setSwipeGuideShown(false);
        // The key's presence is read before it is written: the first swipe finds none and shows
        // the tap guide, the next one finds it and hides the guide again.
        const bool firstReveal = !defaults.contains(kTapGuideKey);
        if (firstReveal)
            defaults.setValue(kTapGuideKey, true);
        owner->setTapGuideShown(firstReveal);
    }
    // The row number is captured now, and the handlers ignore the path passed to them.
    const int row = indexPath.row;
    // Listed right to left: Delete at the row's end, Duplicate beside it.
    return {
        TableViewRowAction{QStringLiteral("Delete"), TableViewRowAction::Style::Destructive,
                           [owner, row](TableView*, IndexPath) { owner->cellDeleteBtnPressed(row); }, QColor()},
        TableViewRowAction{QStringLiteral("Duplicate"), TableViewRowAction::Style::Normal,
                           [owner, row](TableView*, IndexPath) { owner->cellDuplicateBtnPressed(row); },
                           Palette::editAction},
    };
}

// A missing table also answers -1.
int ExpenseCell::swipCellIndex(const TableView* table)
{
    return table && table->swipedRow().isValid() ? table->swipedRow().row : -1;
}
