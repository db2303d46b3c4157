#pragma once

#include <QString>
#include <QStringList>

// The images of the phone shell, painted in one flat style and registered with
// the kit's named images: the five buttons of the tab bar (the four tabs in
// their normal and selected states, and quick entry), the bar behind them, the
// back button and the reminder screen's skip button. The navigation bar is the
// kit's own, so that it has one look wherever it shows.
class PhoneArt
{
public:
    // Registers every image; later calls do nothing.
    static void registerImages();
    static QStringList imageNames();

    // Quick entry's button in the middle of the tab bar.
    static QString addButtonImage() { return QStringLiteral("btn_addTran_64_49.png"); }
};
