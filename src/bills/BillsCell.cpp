#include "bills/BillsCell.h"

#include <QLabel>

#include "bills/BillCusBtn.h"
#include "bills/BillsArt.h"

namespace {

QLabel* imageView(QWidget* parent, const QRect& frame)
{
    auto* image = new QLabel(parent);
    image->setGeometry(frame);
    image->setAlignment(Qt::AlignCenter);
    image->setStyleSheet(QStringLiteral("background: transparent;"));
    return image;
}

} // namespace

BillsCell::BillsCell(const QString& reuseIdentifier)
    : ImageBackedCell(reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    QWidget* content = contentView();
    categoryIconImage = imageView(content, QRect(3, 8, 40, 40));
    payIconImage = imageView(content, QRect(245, 25, 20, 20));
    nameLabel = BillsArt::label(content, QRect(60, 0, 110, 30), BillsArt::bold(14), QColor(92, 92, 92));
    amountLabel = BillsArt::label(content, QRect(165, 0, 100, 30), BillsArt::bold(14), QColor(39, 91, 122),
                                  Qt::AlignRight | Qt::AlignVCenter);
    dateLabel = BillsArt::label(content, QRect(60, 25, 120, 20), BillsArt::bold(12), QColor(150, 150, 150));
    detailButton = new BillCusBtn(content);
    detailButton->setImage(QStringLiteral("detailDisclosureBtn.png"));
    detailButton->setGeometry(283, 12, 32, 32);
}

void BillsCell::setColors(const QColor& name, const QColor& amount)
{
    nameLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(name.name()));
    amountLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(amount.name()));
}

void BillsCell::setName(const QString& name)
{
    nameLabel->setText(nameLabel->fontMetrics().elidedText(name, Qt::ElideRight, nameLabel->width()));
    nameLabel->setToolTip(name);
}
