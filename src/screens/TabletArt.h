#pragma once

#include <QString>
#include <QStringList>

class QLabel;
class NavigationController;
class ViewController;

// The images of the tablet shell, painted in the phone shell's flat style and
// palette and registered with the kit's named images: the root screen's
// backgrounds and its column of module buttons, the search and settings
// buttons, the bars and buttons of the sheets, and the passcode backdrops.
class TabletArt
{
public:
    // Registers every image; later calls do nothing.
    static void registerImages();
    static QStringList imageNames();

    // Backgrounds whose names the screens choose themselves.
    static QString portraitModuleBackground() { return QStringLiteral("ipad_main_bg_718_960.png"); }
    static QString portraitReportBackground() { return QStringLiteral("ipad_report_bg_718_960.png"); }
    static QString passcodeLandscapeBackground() { return QStringLiteral("ipad_passcode_bg_1024_748.png"); }
    static QString passcodePortraitBackground() { return QStringLiteral("ipad_passcode_bg_768_1004.png"); }

    // The title view of a sheet's or popover's dark bar: a white
    // "HelveticaNeue-Bold" 16 label, centred, 44 points high.
    static QLabel* barTitle(const QString& text, int width);

    // The bar of the tablet's sheets and popovers: "ipad_nav_502_44.png" with
    // the shadow line "502_1.png" under it. A screen shows it each time it
    // appears (it may be pushed onto a stack of another look); a sheet's
    // navigation controller is styled with it when it is made.
    static void showTabletBar(ViewController* screen);
    static void styleTabletBar(NavigationController* navigation);
};
