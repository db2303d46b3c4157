#include "screens/EditorPlacement.h"

#include "kit/NavigationController.h"

namespace EditorPlacement {

void open(ViewController* opener, ViewController* editor, bool presented)
{
    if (presented)
        opener->presentModal(new NavigationController(editor), true);
    else if (NavigationController* navigation = opener->navigationController())
        navigation->push(editor, true);
}

void close(ViewController* editor, bool presented)
{
    if (presented)
        editor->dismissModal(true);
    else if (NavigationController* navigation = editor->navigationController())
        navigation->pop(true);
}

} // namespace EditorPlacement
