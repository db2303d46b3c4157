#pragma once

#include <QString>

#include "kit/GuardedDelegate.h"
#include "kit/TextChange.h"

class TextField;

// Hears a text field's editing and may refuse it. Every question answers yes
// and every event does nothing unless overridden.
class TextFieldDelegate : public GuardedDelegate
{
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(TextField*) { return true; }
    virtual void textFieldDidBeginEditing(TextField*) {}
    // Asked before each edit by the user (typing, deleting, pasting, cutting,
    // the clear button), with the field still showing the text before it. False
    // refuses the edit; the delegate may also set the field's text itself and
    // answer false, and the field then reports that text as the change.
    virtual bool shouldChangeCharactersInRange(TextField*, TextRange range, const QString& replacement)
    {
        (void)range;
        (void)replacement;
        return true;
    }
    // The clear button empties the field without asking about the change.
    virtual bool textFieldShouldClear(TextField*) { return true; }
    virtual bool textFieldShouldReturn(TextField*) { return true; }
    virtual void textFieldDidEndEditing(TextField*) {}
};
