#pragma once

#include <QString>

class Category;
class Payee;
class Setting;

// What a chosen payee fills in of a transaction being entered (the editor's
// or quick entry's), from the values it remembers, each only as the settings
// ask. The amount and the type stay with each form: they differ.
struct PayeeRecall
{
    QString& payeeName;
    Category*& category;
    QString& memo;
    bool& cleared;

    // The name, the category (when the payee has one), the memo and the
    // cleared flag (a payee that never stored one counts as cleared).
    void fillFrom(const Payee& payee, const Setting& settings) const;
};
