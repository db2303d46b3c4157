/*
 * Builds one list row from fixed numbers: a caption label and three strips one pixel high, each a
 * child of the cell. The constructor does all the placing, and the strips come from a local
 * helper.
 */
#include "settings/ipad_CusSettingCell.h"

#include <QLabel>

#include "kit/Fonts.h"
#include "kit/Palette.h"

namespace {

QWidget* rule(const QRect& frame, const QColor& color, QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setGeometry(frame);
    // Without this a plain child widget lets its parent show through, and the palette colour set
    // below would not be painted.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
    return line;
}

} // namespace

ipad_CusSettingCell::ipad_CusSettingCell(const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(CellStyle::Default, reuseIdentifier, parent)
{
    setBackgroundColor(Qt::transparent);
    stringLabel = new QLabel(this);
    stringLabel->setGeometry(20, 0, 200, 44);
    stringLabel->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Medium"), 16));
    stringLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    stringLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::plainText)));
    line1 = rule(QRect(0, 0, 230, 1), Palette::highlight, this);
    line2 = rule(QRect(0, 43, 230, 1), Palette::rule, this);
    // At y 44 this strip lies just past a 44-high row, so a row that shows it must be 45 high.
    line3 = rule(QRect(0, 44, 230, 1), Palette::highlight, this);
    line3->hide();
}
