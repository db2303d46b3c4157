#pragma once

#include "transactions/QuickEntryScreen.h"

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
};
