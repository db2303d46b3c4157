#pragma once

#include <QString>

class Category;
class Payee;
class Setting;

// What a chosen payee fills in of a transaction being entered (the editor's
// or quick entry's, on either device), from the values it remembers, each only
// as the settings ask. A remembered amount or category fills its field only
// while the field is still empty, so a choice of payee never overwrites what
// the person entered. The type stays with each form: they differ.
struct PayeeRecall
{
    QString& payeeName;
    Category*& category;
    QString& memo;
    bool& cleared;

    // The name, the category (when the payee has one and none is chosen yet),
    // the memo and the cleared flag (a payee that never stored one counts as
    // cleared).
    void fillFrom(const Payee& payee, const Setting& settings) const;

    // Whether the payee's remembered amount goes into the amount field: only
    // while nothing (zero) is entered there.
    static bool fillsAmount(const Setting& settings, bool amountEntered);
    // A category field is empty with no category or the default one, which
    // the forms show while nothing is chosen.
    static bool isEmptyCategory(const Category* category);
};
