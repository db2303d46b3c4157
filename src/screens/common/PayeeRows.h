#pragma once

#include <QPointer>
#include <QWidget>

#include "model/Payee.h"
#include "screens/FetchedResultsTable.h"

// Every payee by name, as the payee pickers and the settings payee lists show
// them: a table's rows that follow the store, with an empty view in the
// table's place while there are none.
class PayeeRows : public FetchedResultsTable<Payee>
{
public:
    PayeeRows(Context& context, TableView* table, QWidget* emptyView)
        : FetchedResultsTable<Payee>(context, Predicate<Payee>(), sortBy(&Payee::name))
        , m_table(table)
        , m_emptyView(emptyView)
    {
        setTable(table);
        // The first payee brings the table back (shown anew: it was hidden
        // while empty), the last one gone the empty view.
        onChange([this] {
            if (m_table && m_table->isHidden() != (count() == 0))
                show();
        });
    }

    // Shows the rows, or the empty view when there are none.
    void show() const
    {
        if (!m_table || !m_emptyView)
            return;
        const bool empty = count() == 0;
        m_emptyView->setVisible(empty);
        m_table->setVisible(!empty);
        m_table->reloadData();
    }

    // The payee of a row; null past the end.
    Payee* payeeAt(int row) const
    {
        return row >= 0 && row < count() ? objectAtIndexPath(IndexPath::forRow(row, 0)) : nullptr;
    }

private:
    QPointer<TableView> m_table;
    QPointer<QWidget> m_emptyView;
};
