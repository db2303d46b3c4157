#include "bills/PaymentCell.h"

#include <QLabel>

#include <algorithm>

#include "bills/BillsArt.h"
#include "kit/FigureRow.h"
#include "kit/Images.h"
#include "kit/Palette.h"

PaymentCell::PaymentCell(const QString& reuseIdentifier)
    : ImageBackedCell(reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    // The row's image spans the row, whatever width the list has.
    setBackgroundImage(Images::named(QStringLiteral("payment_row_320_44.png")), QRect());
    QWidget* content = contentView();
    accountLabel = BillsArt::label(content, QRect(10, 5, 200, 20), BillsArt::bold(14), Palette::secondaryText);
    amountLabel = BillsArt::figure(content, QRect(180, 5, 100, 20), BillsArt::bold(14), Palette::slateValue,
                                  Qt::AlignRight | Qt::AlignVCenter);
    dateLabel = BillsArt::label(content, QRect(10, 25, 120, 15), BillsArt::bold(12), Palette::memoText);
    // The paid amount is laid out first; the account beside it takes the rest.
    FigureRow::keep(amountLabel, {accountLabel});
    m_accessory = new QLabel(this);
    m_accessory->setPixmap(Images::named(QStringLiteral("access_icon_14_17.png")));
    m_accessory->setAttribute(Qt::WA_TransparentForMouseEvents);
    layOut();
}

void PaymentCell::resizeEvent(QResizeEvent* event)
{
    ImageBackedCell::resizeEvent(event);
    layOut();
}

void PaymentCell::layOut()
{
    // The amount and the chevron keep to the row's right edge; the account
    // runs to the amount's far end, which leaves it all but the drawn figure
    // and a gap.
    const int right = width();
    amountLabel->setGeometry(right - 140, 5, 100, 20);
    accountLabel->setGeometry(10, 5, std::max(0, right - 40 - 10), 20);
    m_accessory->setGeometry(right - 22, 13, 14, 17);
}
