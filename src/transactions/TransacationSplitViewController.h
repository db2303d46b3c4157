#pragma once

#include "transactions/SplitEditorScreen.h"

// The phone's split editor, pushed by the transaction editor and quick entry.
class TransacationSplitViewController : public SplitEditorScreen
{
    Q_OBJECT
public:
    explicit TransacationSplitViewController(Session& session, QObject* parent = nullptr)
        : SplitEditorScreen(session, false, parent)
    {
    }
};
