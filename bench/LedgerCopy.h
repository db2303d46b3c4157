#pragma once

#include <QTemporaryDir>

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
};
