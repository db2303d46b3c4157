/*
 * Builds the account row at fixed positions and shifts it between its normal and edit layouts. The
 * constructor places the labels for the normal state, with the delete button parked outside the
 * left edge. layOutifEdit then moves them all, using the name label's current x to tell which
 * layout the row is in.
 */
#include "accounts/AccountCell.h"

#include <QLabel>
#include <QPropertyAnimation>

#include "kit/FigureRow.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "screens/common/AccountsArt.h"

namespace {

// The balance ends before the row's disclosure chevron.
constexpr int kBalanceX = 130;
constexpr int kBalanceWidth = 148;

// Changes x only; y and size are kept. With no start value set, the animation begins from wherever
// the widget is now, and it deletes itself when it stops.
void moveTo(QWidget* widget, int x, bool animated)
{
    const QRect target(QPoint(x, widget->y()), widget->size());
    if (!animated) {
        widget->setGeometry(target);
        return;
    }
    auto* move = new QPropertyAnimation(widget, "geometry", widget);
    move->setDuration(250);
    move->setEndValue(target);
    move->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

AccountCell::AccountCell(const QString& reuseIdentifier)
    : ImageBackedCell(reuseIdentifier)
{
    setBackgroundImage(Images::named(QStringLiteral("cell_gray_50.png")), QRect(0, 0, 320, 52));
    setAccessoryType(AccessoryType::DisclosureIndicator);
    QWidget* content = contentView();
    nameLabel = AccountsArt::label(content, QRect(10, 0, 160, 30), AccountsArt::bold(14), AccountsArt::kNameText);
    typeLabel = AccountsArt::label(content, QRect(10, 24, 160, 22), AccountsArt::bold(12), AccountsArt::kDimText);
    blanceLabel = AccountsArt::figure(content, QRect(kBalanceX, 0, kBalanceWidth, 50), AccountsArt::bold(14),
                                   Palette::secondaryText, Qt::AlignRight);
    FigureRow::keep(blanceLabel, {nameLabel, typeLabel});
    celleditBtn = new ImageButton(content);
    celleditBtn->setImage(QStringLiteral("icon_delete_30_30.png"));
    celleditBtn->setGeometry(-30, 6, 30, 30);
}

void AccountCell::layOutifEdit(bool editing)
{
    // Must be read before anything moves. Entering edit mode with the name at x 10 animates; if it
    // is already at 40, the labels are simply placed.
    const bool labelsMove = editing ? nameLabel->x() <= 10 : nameLabel->x() > 10;
    celleditBtn->setGeometry(editing ? 6 : -30, 6, 30, 30);
    moveTo(nameLabel, editing ? 40 : 10, labelsMove);
    moveTo(typeLabel, editing ? 40 : 10, labelsMove);
    moveTo(blanceLabel, editing ? kBalanceX - 30 : kBalanceX, labelsMove);
}
