#pragma once

#include <QTemporaryDir>

#include <functional>

#include "model/ZentrovaModel.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "store/Context.h"

// A context on a private copy of the generated ledger, with the maintenance
// over it: for benchmarks that write, since the others share the ledger.
struct LedgerCopy
{
    QTemporaryDir dir;
    Context context{ZentrovaModel::shared()};
    ZVNormalClass zvnc;
    ZVDataBaseModifyClass zvdc{context, zvnc};

    // Copies the ledger (made on first use) and opens the copy.
    bool open();

    // Runs `action` as one unit of work and saves it, as the session's runner
    // does for a screen. False when the save failed.
    bool perform(const std::function<void()>& action);
};
