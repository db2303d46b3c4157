#pragma once

#include <memory>

class NavigationController;
class ViewController;

// Pushes a screen made to be pushed onto the navigation; with none to push on
// (a screen tried on its own) the screen is discarded.
void pushOrDiscard(NavigationController* navigation, std::unique_ptr<ViewController> controller,
                   bool animated = true);
