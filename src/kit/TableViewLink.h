#pragma once

#include <QPointer>

#include "kit/TableView.h"

// A screen's hold on its table as the table's data source and delegate. The
// table is a widget of the screen's view and goes with that view, after the
// screen's own members are gone. Declared as the screen's last member, the
// link goes first and takes the screen off the table, so the table never
// asks a screen that is half gone, whichever of the two goes first.
class TableViewLink
{
public:
    TableViewLink() = default;
    ~TableViewLink()
    {
        if (m_table) {
            m_table->setDataSource(nullptr);
            m_table->setDelegate(nullptr);
        }
    }
    TableViewLink(const TableViewLink&) = delete;
    TableViewLink& operator=(const TableViewLink&) = delete;

    // Makes `screen` the table's data source and delegate.
    template <class Screen>
    void link(TableView* table, Screen* screen)
    {
        m_table = table;
        table->setDataSource(screen);
        table->setDelegate(screen);
    }

private:
    QPointer<TableView> m_table;
};
