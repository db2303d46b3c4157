#pragma once

#include <QSize>

#include "screens/EditorPlacement.h"

class ViewController;

// What the tablet's screens ask of its root screen (the module column and the
// sheets over it). The root screen implements it.
class TabletRoot
{
public:
    // The first build, with Accounts on display.
    virtual void initFrameView() = 0;
    // Presents the reminder sheet when a reminder is due; nothing otherwise.
    virtual void showRemindView() = 0;
    // Refreshes the module on display unless it is Reports.
    virtual void reFlashShownListModule() = 0;
    // The same after the settings sheet changed what the modules show; the
    // budgets module also lays itself out again, as its style may have changed.
    virtual void reFlashShownModuleAfterSettings() = 0;
    // Presents a sheet of a module over the root screen: `size` at its place
    // (EditorPlacement::sheetFrame), on grey, kept as the sheet on display.
    virtual void presentSheet(ViewController* sheet, const QSize& size,
                              EditorPlacement::SheetPlace place = EditorPlacement::SheetPlace::ByOrientation) = 0;

    bool needShowRemindAfterPWD = false; // the passcode lock shows the reminder after the right code

protected:
    TabletRoot() = default;
    ~TabletRoot() = default;
    TabletRoot(const TabletRoot&) = delete;
    TabletRoot& operator=(const TabletRoot&) = delete;
};
