#include "bills/PaymentCell.h"

#include <QLabel>

#include "bills/BillsArt.h"
#include "kit/Images.h"

PaymentCell::PaymentCell(const QString& reuseIdentifier)
    : ImageBackedCell(reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundImage(Images::named(QStringLiteral("payment_row_320_44.png")), QRect(0, 0, 320, 44));
    QWidget* content = contentView();
    accountLabel = BillsArt::label(content, QRect(10, 5, 200, 20), BillsArt::bold(14), QColor(150, 150, 150));
    amountLabel = BillsArt::label(content, QRect(180, 5, 100, 20), BillsArt::bold(14), QColor(70, 78, 88),
                                  Qt::AlignRight | Qt::AlignVCenter);
    dateLabel = BillsArt::label(content, QRect(10, 25, 120, 15), BillsArt::bold(12), QColor(99, 99, 99));
    auto* accessory = new QLabel(this);
    accessory->setPixmap(Images::named(QStringLiteral("access_icon_14_17.png")));
    accessory->setGeometry(298, 13, 14, 17);
    accessory->setAttribute(Qt::WA_TransparentForMouseEvents);
}
