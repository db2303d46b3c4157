/*
 * Stores name, colour and amount; cPercent and indexOfMemArr keep their defaults.
 */
#include "widgets/PiChartViewItem.h"

PiChartViewItem::PiChartViewItem(const QString& name, const QColor& color, double data)
    : cName(name), cColor(color), cData(data)
{
}
