#pragma once

#include "settings/PasscodeEntryScreen.h"

class Session;
class ViewController;

// Where the general settings page opens the passcode screens. Without a
// passcode: the set step (the phone presents it in a navigation controller of
// its own, the tablet pushes it on the page's stack). With one: the menu,
// pushed on the page's stack.
void openPasscodeSettings(Session& session, ViewController* generalPage, PasscodeEntryScreen::Device device);
