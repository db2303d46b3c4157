#pragma once

#include "model/Payee.h"
#include "screens/FetchedResultsTable.h"

// Every payee by name, as the payee pickers and the settings payee lists show
// them: a table's rows that follow the store.
class PayeeRows : public FetchedResultsTable<Payee>
{
public:
    explicit PayeeRows(Context& context) : FetchedResultsTable<Payee>(context, Predicate<Payee>(), sortBy(&Payee::name))
    {
    }

    // The payee of a row; null past the end.
    Payee* payeeAt(int row) const
    {
        return row >= 0 && row < count() ? objectAtIndexPath(IndexPath::forRow(row, 0)) : nullptr;
    }
};
