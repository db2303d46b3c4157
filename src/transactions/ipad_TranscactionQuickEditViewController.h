#pragma once

#include "transactions/QuickEntryScreen.h"

class Category;

// The tablet's quick entry, opened from the accounts and budgets modules in a
// sheet.
class ipad_TranscactionQuickEditViewController : public QuickEntryScreen
{
    Q_OBJECT
public:
    explicit ipad_TranscactionQuickEditViewController(Session& session, QObject* parent = nullptr)
        : QuickEntryScreen(session, QuickEntryForm::Device::Tablet, parent)
    {
    }

    // A module's add button: quick entry in a sheet of the root screen, or,
    // when no account exists, the alert that asks for one first.
    // A `category` is preset in the entry (the budget chosen in the module).
    static void openFor(Session& session, Category* category = nullptr);
};
