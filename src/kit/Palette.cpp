/*
 * Formats colours for style sheets, keeping alpha on the 0 to 255 scale: sheetBackground becomes
 * "rgba(40, 44, 52, 235)".
 */
#include "kit/Palette.h"

namespace Palette {

QString css(const QColor& color)
{
    if (color.alpha() == 255)
        return color.name();
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

} // namespace Palette
