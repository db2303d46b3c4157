#pragma once

#include <QString>

// The one rule for the names a person gives accounts, categories, payees and
// bills. A name must show something: one of only spaces or only invisible
// characters (zero-width spaces, joiners, other format or control characters)
// is refused with the field's own required-name text. A new name takes at
// most maxLength characters, and a longer one is refused with tooLongText()
// rather than cut without a word. A name read from the store that is left as
// it was is never refused for its length, so it stays whole in the file.
//
//   if (QString problem = NameRule::problem(name, "Name is required.", unchanged); !problem.isEmpty())
//       ... the form's alert
class NameRule
{
public:
    // Room for any name a person gives, and short enough to read in a row.
    static constexpr int maxLength = 100;

    static QString tooLongText(); // "Names take at most 100 characters."

    // Nothing a reader could see.
    static bool isBlank(const QString& name);
    // More than maxLength characters (a surrogate pair counts as one).
    static bool isTooLong(const QString& name);

    // The alert for `name`, or the empty text when it is fine. `unchanged`:
    // the name is the one stored, as it was.
    static QString problem(const QString& name, const QString& requiredText, bool unchanged = false);
};
