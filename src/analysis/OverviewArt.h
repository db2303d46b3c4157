#pragma once

#include <QStringList>

// The images of the overview: the three pieces of the budget bar, the day
// arrows and the calendar button, painted in the shells' flat style and
// registered with the kit's named images (shipped images of the same name win).
namespace OverviewArt {

void registerImages();
QStringList imageNames();
// The overview's own, larger drawing of a piece of the budget bar.
QString barImage(const QString& budgetBarImage);

} // namespace OverviewArt
