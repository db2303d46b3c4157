/*
 * Draws a type picker's row: the base class lays out an icon and a name for the phone, and the
 * tablet class moves and recolours the same two labels. Cells are reused, so the caller sets both
 * the type and the chosen state for every row.
 */
#include "accounts/AccountSelectCell.h"

#include <QLabel>

#include "kit/Images.h"
#include "kit/Palette.h"
#include "screens/common/AccountsArt.h"

AccountSelectCell::AccountSelectCell(const QString& reuseIdentifier)
    : ImageBackedCell(reuseIdentifier)
    , headImageView(new QLabel(contentView()))
    , nameLabel(new QLabel(contentView()))
{
    setBackgroundImage(Images::named(QStringLiteral("cell_white_44.png")));
    headImageView->setGeometry(10, 6, 32, 32);
    nameLabel->setGeometry(70, 0, 220, 44);
    nameLabel->setFont(AccountsArt::bold(15));
    AccountsArt::setTextColor(nameLabel, Palette::secondaryText);
}

void AccountSelectCell::setType(const QString& iconName, const QString& typeName)
{
    headImageView->setPixmap(Images::named(iconName));
    nameLabel->setText(typeName);
}

void AccountSelectCell::setChosen(bool chosen)
{
    setAccessoryType(chosen ? AccessoryType::Checkmark : AccessoryType::None);
}

ipad_AccountTypeCell::ipad_AccountTypeCell(const QString& reuseIdentifier)
    : AccountSelectCell(reuseIdentifier)
{
    headImageView->setGeometry(40, 4, 32, 32);
    nameLabel->setGeometry(90, 0, 400, 44);
    AccountsArt::setTextColor(nameLabel, Palette::textOnDark);
    // Replaces the white background that the base constructor has already set.
    setChosen(false);
}

void ipad_AccountTypeCell::setChosen(bool chosen)
{
    // The base version is not called, so the tablet row gets no checkmark; the background alone
    // shows the choice.
    setBackgroundImage(Images::named(chosen ? QStringLiteral("ipad_cell_sel_484_44.png")
                                            : QStringLiteral("ipad_cell_484_44.png")));
}
