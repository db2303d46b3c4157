#pragma once

#include <QString>

// One edit of a text: the characters at [location, location + length) of the
// old text give way to `replacement`. Text fields and text views ask their
// delegate about every edit in this form before it is applied.
//
//   TextChange change = TextChange::between("0.05", "0.053");  // {4, 0, "3"}
//   change.appliedTo("0.05");                                  // "0.053"
struct TextRange
{
    int location = 0;
    int length = 0;
    bool operator==(const TextRange&) const = default;
};

struct TextChange
{
    TextRange range;
    QString replacement;

    // The smallest single edit that turns `before` into `after`. Where repeated
    // characters leave it open where the edit was, the caret position after the
    // edit (when known) settles it: the edit ends there.
    static TextChange between(const QString& before, const QString& after, int caretAfter = -1);
    QString appliedTo(const QString& text) const;
    bool isDeletion() const { return replacement.isEmpty(); }
};
