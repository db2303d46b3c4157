/*
 * Makes the widgets of a 320-wide register row once, in the constructor, and leaves the entry's
 * texts to the code that fills the row. Positions that depend on the cleared toggle come from
 * setStringPostionByStatus(), which may be called again on a reused row.
 */
#include "accounts/RegisterCell.h"

#include <QLabel>

#include "accounts/AccountsArt.h"
#include "kit/Images.h"
#include "widgets/ClearCusBtn.h"

RegisterCell::RegisterCell(const QString& reuseIdentifier)
    : TableViewCell(CellStyle::Default, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    QWidget* content = contentView();
    bgImageView = new QLabel(content);
    bgImageView->setGeometry(0, 0, 320, kHeight);
    const QFont bold = AccountsArt::bold(14);
    const QFont small = AccountsArt::regular(11);
    nameLabel = AccountsArt::label(content, QRect(), bold, AccountsArt::kNameText, Qt::AlignLeft);
    memoLabel = AccountsArt::label(content, QRect(), small, AccountsArt::kDimText, Qt::AlignLeft);
    timeLabel = AccountsArt::label(content, QRect(), small, AccountsArt::kDimText, Qt::AlignRight);
    spentLabel = AccountsArt::label(content, QRect(), AccountsArt::bold(13), AccountsArt::kNameText,
                       Qt::AlignRight);
    cycleImageView = new QLabel(content);
    cycleImageView->setPixmap(Images::named(QStringLiteral("icon_recurring_12_12.png")));
    clearBtn = new ClearCusBtn(content);
    clearBtn->setGeometry(4, 7, 30, 30);
    // The four labels were made with empty rectangles; this call gives them and the recurring mark
    // their first places.
    setStringPostionByStatus(true);
}

void RegisterCell::setStringPostionByStatus(bool reconciles)
{
    // Only the left edge moves: the name is 150 wide from 40 or 180 from 10, ending at 190 both
    // ways. The toggle itself is neither shown nor hidden here.
    const int left = reconciles ? 40 : 10;
    nameLabel->setGeometry(left, 3, 190 - left, 22);
    memoLabel->setGeometry(left, 23, 200 - left, 18);
    spentLabel->setGeometry(196, 3, 114, 22);
    timeLabel->setGeometry(206, 23, 104, 18);
    cycleImageView->setGeometry(180, 8, 12, 12);
}
