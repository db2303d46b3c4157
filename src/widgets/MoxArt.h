#pragma once

#include <QStringList>

class ImageButton;
class QLabel;
class QWidget;

// The images of the month calendar (day tiles, weekday bar, bill-state icons,
// both devices), painted in a flat light style and registered with the kit's
// named images; a shipped image of the same name registered later wins.
namespace MoxArt {

// Registers every image once; later calls do nothing.
void registerImages();
QStringList imageNames();

// The phone's month title for a navigation bar: the month on its plate
// between the previous and next arrows, which the screen connects.
struct MonthTitle
{
    QWidget* view = nullptr;
    QLabel* label = nullptr;
    ImageButton* previous = nullptr;
    ImageButton* next = nullptr;
};
MonthTitle phoneMonthTitle(const QString& month);

} // namespace MoxArt
