#include "accounts/iPad_Account_TransactionCell.h"

#include <QLabel>

#include "kit/FigureRow.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "screens/common/AccountsArt.h"
#include "widgets/ClearCusBtn.h"

namespace {
const QColor kRowText = Palette::rowText;
} // namespace

iPad_Account_TransactionCell::iPad_Account_TransactionCell(const QString& reuseIdentifier)
    : ImageBackedCell(reuseIdentifier)
{
    QWidget* content = contentView();
    timeLabel = AccountsArt::label(content, QRect(45, 0, 80, 44), AccountsArt::bold(14), kRowText);
    // About four points clear of the payee, however long the date.
    timeLabel->setContentsMargins(0, 0, kDateGap, 0);
    payeeLabel = AccountsArt::label(content, QRect(125, 0, 170, 44), AccountsArt::bold(14), kRowText);
    memoLabel = AccountsArt::label(content, QRect(125, 25, 170, 18), AccountsArt::regular(12), Palette::secondaryText);
    categoryLabel = AccountsArt::label(content, kCategoryFrame, AccountsArt::bold(14), kRowText);
    spentLabel = AccountsArt::figure(content, kAmountFrame, AccountsArt::bold(14), kRowText, Qt::AlignRight);
    runningBalanceLabel = AccountsArt::figure(content, kBalanceFrame, AccountsArt::bold(14), kRowText, Qt::AlignRight);
    lineUpFigures(categoryLabel, spentLabel, runningBalanceLabel);
    clearedIconBtn = new ClearCusBtn(content);
    clearedIconBtn->setGeometry(10, 7, 30, 30);
    cycleImageView = new QLabel(content);
    // In the row's corner, clear of the check mark beside it.
    cycleImageView->setGeometry(0, 0, 18, 18);
    cycleImageView->setScaledContents(true);
    cycleImageView->setPixmap(Images::named(QStringLiteral("ipad_icon_cycle.png")));
    cycleImageView->hide();
}

void iPad_Account_TransactionCell::lineUpFigures(QLabel* category, QLabel* amount, QLabel* balance)
{
    // The two figures' boxes meet: a balance as wide as its box stays the
    // same few points clear of the amount, drawn smaller if it must be. The
    // category's box runs to the amount's far end: the amount, laid out
    // first, leaves it all but its drawn figure and a gap.
    balance->setContentsMargins(kDateGap, 0, 0, 0);
    FigureRow::keep(amount, {category});
}

void iPad_Account_TransactionCell::setPayeeAndMemo(const QString& payee, const QString& memo)
{
    payeeLabel->setGeometry(125, memo.isEmpty() ? 0 : 4, 170, memo.isEmpty() ? 44 : 22);
    AccountsArt::setElidedText(payeeLabel, payee);
    AccountsArt::setElidedText(memoLabel, memo);
    memoLabel->setVisible(!memo.isEmpty());
}
