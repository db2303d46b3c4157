#include "screens/common/PayeesCell.h"

#include <QLabel>

#include "kit/Fonts.h"
#include "kit/Images.h"

PayeesCell::PayeesCell(const QString& reuseIdentifier, QWidget* parent)
    : ImageBackedCell(reuseIdentifier, parent)
{
    setBackgroundImage(Images::named(QStringLiteral("cell_320_44.png")), QRect(0, 0, 320, 44));
    auto label = [this](const QRect& frame, qreal points) {
        auto* l = new QLabel(this);
        l->setGeometry(frame);
        l->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), points));
        l->setStyleSheet(QStringLiteral("color: rgb(220, 220, 220); background: transparent;"));
        return l;
    };
    payeenameLabel = label(QRect(10, 0, 140, 44), 14);
    phoneLabel = label(QRect(150, 0, 130, 44), 16);
}
