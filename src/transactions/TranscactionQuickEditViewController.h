#pragma once

#include "transactions/QuickEntryScreen.h"

// The phone's quick entry, opened by the tab bar's centre button.
class TranscactionQuickEditViewController : public QuickEntryScreen
{
    Q_OBJECT
public:
    explicit TranscactionQuickEditViewController(Session& session, QObject* parent = nullptr)
        : QuickEntryScreen(session, QuickEntryForm::Device::Phone, parent)
    {
    }
};
