#pragma once

#include "transactions/SplitEditorScreen.h"

// The tablet's split editor: its categories are chosen in a popover.
class ipad_TransacationSplitViewController : public SplitEditorScreen
{
    Q_OBJECT
public:
    explicit ipad_TransacationSplitViewController(Session& session, QObject* parent = nullptr)
        : SplitEditorScreen(session, true, parent)
    {
    }
};
