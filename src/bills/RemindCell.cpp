/*
 * Lays out a reminder row when the cell is built, then refills the same labels for whichever bill
 * the cell comes to show. The constructor fixes the positions by device, and fill() writes texts,
 * colours, icons and background. Cells are reused, so fill() has to set or reset whatever can
 * differ between two bills. The device also decides which state icon and which amount appear.
 */
#include "bills/RemindCell.h"

#include <QLabel>
#include <QLocale>

#include "bills/BillsArt.h"
#include "kit/FigureRow.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "kit/RowText.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "screens/common/PickerArt.h"
#include "services/BillItemClass.h"
#include "services/Money.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"

namespace {

const QColor kGrey = Palette::secondaryText;
const QColor kTransferName = Palette::transferName;
const QColor kTransferAmount = Palette::transferAmount;

// A pixmap set on this label is centred in the frame and not scaled to it.
QLabel* imageView(QWidget* parent, const QRect& frame)
{
    auto* image = new QLabel(parent);
    image->setGeometry(frame);
    image->setAlignment(Qt::AlignCenter);
    return image;
}

// A missing account gives an empty name, so a transfer without a source reads " -> Savings".
QString nameOf(const Accounts* account)
{
    return account ? account->accName() : QString();
}

} // namespace

RemindCell::RemindCell(Device device, const QString& reuseIdentifier)
    : ImageBackedCell(reuseIdentifier)
    , m_device(device)
{
    setSelectionStyle(SelectionStyle::None);
    QWidget* content = contentView();
    // The list's paper covers the row, as it always has.
    BillsArt::fillBackground(content, BillsArt::kPaper);
    const bool phone = device == Device::Phone;
    categoryIconImage = imageView(content, phone ? QRect(3, 8, 40, 40) : QRect(8, 6, 32, 32));
    // The tablet's name takes its line up to the amount (FigureRow keeps it
    // clear of the figure).
    nameLabel = BillsArt::label(content, phone ? QRect(50, 10, 150, 20) : QRect(50, 4, 390, 20), BillsArt::bold(14),
                                kGrey);
    dateLabel = BillsArt::label(content, phone ? QRect(50, 29, 120, 20) : QRect(50, 21, 120, 20), BillsArt::bold(12),
                                kGrey);
    // On the date's line, clear of the amount above it at any width.
    typeLabel = BillsArt::label(content, phone ? QRect(200, 29, 50, 20) : QRect(200, 21, 50, 20), BillsArt::bold(12),
                                kGrey);
    // The text never changes after this; fill() just shows or hides the label.
    typeLabel->setText(QStringLiteral("Income"));
    amountLabel = BillsArt::figure(content, phone ? QRect(140, 10, 130, 20) : QRect(310, 4, 130, 20),
                                  BillsArt::bold(14), kTransferAmount, Qt::AlignRight | Qt::AlignVCenter);
    FigureRow::keep(amountLabel, {nameLabel});
    payIconImage = imageView(content, phone ? QRect(254, 29, 20, 20) : QRect(424, 27, 12, 12));
    auto* accessory = imageView(content, phone ? QRect(290, 19, 14, 17) : QRect(452, 13, 14, 17));
    accessory->setPixmap(Images::named(QStringLiteral("access_icon_14_17.png")));
}

// Needs entry.billRule to be set. The row number only picks the phone's background.
void RemindCell::fill(const BillItemClass& entry, int row, const ZVNormalClass& zvnc)
{
    const BillRule* bill = entry.billRule;
    const bool phone = m_device == Device::Phone;
    const QString type = bill->billType();
    QString name = bill->name();
    QString icon;
    // The cell may last have shown an income or a transfer, so the label and the name's colour go
    // back to their defaults before the type is looked at.
    typeLabel->setVisible(false);
    BillsArt::setTextColor(nameLabel, kGrey);
    if (type == QLatin1String("transfer")) {
        name = QStringLiteral("%1 -> %2").arg(nameOf(bill->fromAccount()), nameOf(bill->toAccount()));
        BillsArt::setTextColor(nameLabel, kTransferName);
        BillsArt::setTextColor(amountLabel, kTransferAmount);
    } else {
        // Whatever is neither a transfer nor an expense is drawn as an income.
        const bool expense = type == QLatin1String("expense");
        // Both devices draw the rows light.
        const QColor amount = expense ? Palette::billExpense : Palette::income;
        BillsArt::setTextColor(amountLabel, amount);
        if (!expense) {
            typeLabel->setVisible(true);
            BillsArt::setTextColor(typeLabel, phone ? amount : kGrey);
        }
        icon = phone ? entry.phoneStateIcon(Clock::now()) : entry.tabletStateIcon(Clock::now());
    }
    RowText::setElidedText(nameLabel, name);
    // The label may show a shortened name, so the tooltip carries the full one.
    nameLabel->setToolTip(name);
    // A transfer leaves the icon name empty, and the empty pixmap clears the icon of the bill
    // shown before.
    payIconImage->setPixmap(icon.isEmpty() ? QPixmap() : Images::named(icon));
    categoryIconImage->setPixmap(PickerArt::categoryIcon(bill->category(), categoryIconImage->size()));
    dateLabel->setText(QLocale().toString(entry.dueDate, QStringLiteral("MMM dd,yyyy")));
    // The phone shows what is due, the tablet what is still open.
    Money amount = Money::fromAmount(bill->amountDue());
    // With 100 due and 40 paid, the phone row reads 100 and the tablet row 60.
    if (!phone)
        amount = amount - Money::fromAmount(bill->amountPaid());
    amountLabel->setText(zvnc.formatterString(amount));
    // Phone rows alternate, with row 0 grey and row 1 white; tablet rows all share one white
    // background.
    if (phone)
        setBackgroundImage(Images::named(row % 2 ? QStringLiteral("cell_white_44.png")
                                                 : QStringLiteral("cell_gray_44.png")),
                           QRect(0, 0, 320, 55));
    else
        setBackgroundImage(Images::named(QStringLiteral("cell_482_44.png")), QRect(0, 0, 482, 44));
}
