/*
 * Lays out one row of a bill list and fills it from a bill occurrence. The constructor builds the
 * widgets once at fixed frames; showOccurrence then sets the colours, texts and pictures each time
 * the row is used, so a reused row shows nothing of the bill before. The phone and the tablet
 * share the frames and differ only in what Look carries.
 */
#include "bills/BillsCell.h"

#include <QLabel>
#include <QLocale>

#include "bills/BillCusBtn.h"
#include "bills/BillsArt.h"
#include "kit/FigureRow.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "kit/RowText.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "screens/common/PickerArt.h"
#include "services/BillItemClass.h"
#include "services/MediumDateStyle.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"

namespace {

QString nameOf(const Accounts* account)
{
    return account ? account->accName() : QString();
}

QLabel* imageView(QWidget* parent, const QRect& frame)
{
    auto* image = new QLabel(parent);
    image->setGeometry(frame);
    image->setAlignment(Qt::AlignCenter);
    return image;
}

} // namespace

BillsCell::BillsCell(const QString& reuseIdentifier, const QColor& paper)
    : ImageBackedCell(reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    QWidget* content = contentView();
    BillsArt::fillBackground(content, paper);
    categoryIconImage = imageView(content, QRect(3, 8, 40, 40));
    payIconImage = imageView(content, QRect(245, 25, 20, 20));
    nameLabel = BillsArt::label(content, QRect(60, 0, 110, 30), BillsArt::bold(14), Palette::nameText);
    amountLabel = BillsArt::figure(content, QRect(165, 0, 100, 30), BillsArt::bold(14), Palette::billAmount,
                                  Qt::AlignRight | Qt::AlignVCenter);
    dateLabel = BillsArt::label(content, QRect(60, 25, 120, 20), BillsArt::bold(12), Palette::secondaryText);
    // The name runs from 60 to 170 and the amount starts at 165, so the two frames overlap by 5
    // pixels and the name has to give way to the figure.
    FigureRow::keep(amountLabel, {nameLabel});
    detailButton = new BillCusBtn(content);
    detailButton->setImage(QStringLiteral("bill_detail_button.png"));
    detailButton->setGeometry(283, 12, 32, 32);
}

void BillsCell::setColors(const QColor& name, const QColor& amount)
{
    BillsArt::setTextColor(nameLabel, name);
    BillsArt::setTextColor(amountLabel, amount);
}

void BillsCell::setName(const QString& name)
{
    RowText::setElidedText(nameLabel, name);
    nameLabel->setToolTip(name);
}

void BillsCell::showOccurrence(const BillItemClass& occurrence, const ZVNormalClass& zvnc, const Look& look)
{
    const BillRule* bill = occurrence.billRule;
    const QString type = bill->billType();
    QString icon;
    if (type == QLatin1String("transfer")) {
        setColors(Palette::transferName, Palette::transferAmount);
        // Both names go in with one arg call, so a "%2" inside the first account's name is not
        // taken for the second placeholder.
        setName(QStringLiteral("%1 -> %2").arg(nameOf(bill->fromAccount()), nameOf(bill->toAccount())));
    } else {
        // Any type other than a transfer or an expense takes the income colour.
        setColors(Palette::nameText, type == QLatin1String("expense") ? look.expenseAmount : look.incomeAmount);
        setName(bill->name());
        icon = look.tabletStateIcons ? occurrence.tabletStateIcon(Clock::now()) : occurrence.phoneStateIcon(Clock::now());
    }
    // A transfer leaves the icon name empty; the empty pixmap then clears the state icon that a
    // reused row may still hold.
    payIconImage->setPixmap(icon.isEmpty() ? QPixmap() : Images::named(icon));
    const QSize iconSize(look.categoryIconSize, look.categoryIconSize);
    categoryIconImage->setPixmap(PickerArt::categoryIcon(bill->category(), iconSize));
    dateLabel->setText(MediumDateStyle::rowDate(occurrence.dueDate));
    amountLabel->setText(zvnc.formatterString(Money::fromAmount(bill->amountDue())));
}
