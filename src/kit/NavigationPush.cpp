/*
 * Gives up ownership only when both pointers are set; otherwise the unique_ptr deletes the screen.
 */
#include "kit/NavigationPush.h"

#include "kit/NavigationController.h"

void pushOrDiscard(NavigationController* navigation, std::unique_ptr<ViewController> controller, bool animated)
{
    if (navigation && controller)
        navigation->push(controller.release(), animated);
}
