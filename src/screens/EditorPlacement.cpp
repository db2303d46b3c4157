/*
 * Opens and closes editors in one of two ways and places sheets. close undoes open only when given
 * the same `presented` flag; in the pushed case both do nothing without a navigation controller.
 */
#include "screens/EditorPlacement.h"

#include "kit/NavigationController.h"
#include "screens/ActionRunner.h"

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

SaveOutcome saveThenClose(ViewController* editor, ActionRunner& actions, const QString& problem,
                          const std::function<SaveOutcome()>& save, bool presented)
{
    const SaveOutcome outcome = actions.save(problem, save);
    if (outcome.closesEditor())
        close(editor, presented);
    return outcome;
}

QRect sheetFrame(SheetPlace place, Orientation orientation, const QSize& size)
{
    // Only ByOrientation looks at the device: Portrait gives (134, 200) even in landscape, and
    // Landscape gives (264, 100) even in portrait.
    const bool portrait = place == SheetPlace::ByOrientation ? isPortrait(orientation) : place == SheetPlace::Portrait;
    return QRect(portrait ? QPoint(134, 200) : QPoint(264, 100), size);
}

} // namespace EditorPlacement
