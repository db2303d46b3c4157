#pragma once

#include <QRect>

#include <functional>

#include "kit/Orientation.h"
#include "screens/SaveOutcome.h"

class ActionRunner;
class QString;
class ViewController;

// Where editors open.
namespace EditorPlacement {

// A category or payee editor from a list or a picker, and how it closes
// again: presented in a navigation of its own (the phone, adding) or pushed
// on the opener's stack.

void open(ViewController* opener, ViewController* editor, bool presented);
void close(ViewController* editor, bool presented);
// Such an editor's Save: the form's check and its save as one action. The
// editor closes once the change is in the file and stays open with what was
// typed otherwise. When its record was deleted meanwhile the runner says so
// and it closes, having saved nothing; when a record it links to was, it
// stays open for the caller to drop that link (SaveOutcome::linkIsGone()).
SaveOutcome saveThenClose(ViewController* editor, ActionRunner& actions, const QString& problem,
                          const std::function<SaveOutcome()>& save, bool presented);

// Where a module's sheet stands on the tablet: at (134, 200) in portrait and
// (264, 100) in landscape, moving when the tablet turns, unless its opener
// keeps it at one orientation's place in both.
enum class SheetPlace { ByOrientation, Portrait, Landscape };
inline constexpr QSize sheetSize(502, 564);
QRect sheetFrame(SheetPlace place, Orientation orientation, const QSize& size = sheetSize);

} // namespace EditorPlacement
