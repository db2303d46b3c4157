/*
 * Builds a row with two shrinking labels side by side and moves the border between them at each
 * fill. The constructor fixes where the phone label starts; setNameAndPhone reads that position
 * back to decide where the name must stop.
 */
#include "screens/common/PayeesCell.h"

#include <QLabel>

#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"

PayeesCell::PayeesCell(const QString& reuseIdentifier, QWidget* parent)
    : ImageBackedCell(reuseIdentifier, parent)
{
    setBackgroundImage(Images::named(QStringLiteral("cell_320_44.png")), QRect(0, 0, 320, 44));
    auto label = [this](const QRect& frame, qreal points) {
        // A long name shrinks and then ends in "…", never cut mid-letter.
        auto* l = new FittingLabel(QString(), this);
        l->setGeometry(frame);
        l->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), points));
        l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Palette::css(Palette::textOnDark)));
        return l;
    };
    payeenameLabel = label(QRect(10, 0, 140, 44), 14);
    phoneLabel = label(QRect(150, 0, 130, 44), 16);
}

void PayeesCell::setNameAndPhone(const QString& name, const QString& phone)
{
    constexpr int kGap = 6;
    constexpr int kRowEnd = 276; // clear of a check mark or detail button
    payeenameLabel->setText(name);
    phoneLabel->setText(phone);
    phoneLabel->setVisible(!phone.isEmpty());
    // With a phone the name ends at 150 - 6 = 144 and is 134 wide; without one it ends at 276 and
    // is 266 wide.
    const int nameEnd = phone.isEmpty() ? kRowEnd : phoneLabel->x() - kGap;
    payeenameLabel->setGeometry(10, 0, nameEnd - 10, 44);
}
