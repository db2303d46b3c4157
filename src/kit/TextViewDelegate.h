#pragma once

#include <QString>

#include "kit/GuardedDelegate.h"
#include "kit/TextChange.h"

class TextView;

// Hears a text view's editing and may refuse it; the same events as a text
// field's delegate. Every question answers yes and every event does nothing
// unless overridden.
class TextViewDelegate : public GuardedDelegate
{
public:
    virtual ~TextViewDelegate() = default;
    virtual bool textViewShouldBeginEditing(TextView*) { return true; }
    virtual void textViewDidBeginEditing(TextView*) {}
    // Asked before each edit by the user, with the view still showing the text
    // before it; false refuses it.
    virtual bool shouldChangeTextInRange(TextView*, TextRange range, const QString& replacement)
    {
        (void)range;
        (void)replacement;
        return true;
    }
    virtual void textViewDidChange(TextView*) {}
    virtual void textViewDidEndEditing(TextView*) {}
};
