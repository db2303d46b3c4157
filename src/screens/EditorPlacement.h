#pragma once

class ViewController;

// Where a category or payee editor opens from a list or a picker, and how it
// closes again: presented in a navigation of its own (the phone, adding) or
// pushed on the opener's stack.
namespace EditorPlacement {

void open(ViewController* opener, ViewController* editor, bool presented);
void close(ViewController* editor, bool presented);

} // namespace EditorPlacement
