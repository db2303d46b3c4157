#pragma once

#include <QStringList>

// The images of the phone's budget screens, painted in the shells' flat style
// and registered with the kit's named images: the progress bar's track and
// pieces, the row backgrounds and icons, the bar buttons and the month arrows.
// The add and detail buttons are the pickers'.
class BudgetArt
{
public:
    // Registers every image; later calls do nothing.
    static void registerImages();
    static QStringList imageNames();

    static const char* const kMonthLeft;
    static const char* const kMonthRight;
    static const char* const kTransferButton;
    static const char* const kHistoryButton;
};
