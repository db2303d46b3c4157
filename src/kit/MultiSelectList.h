#pragma once

#include <QSet>
#include <QStringList>
#include <functional>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"

// A list of choices where each tap ticks or unticks a row (a checkmark), for
// "pick the accounts to include" and the like. Set it as the table's data
// source and delegate; chosen() is the ticked set, in choice positions.
class MultiSelectList : public TableViewDataSource, public TableViewDelegate
{
public:
    explicit MultiSelectList(const QStringList& choices, const QSet<int>& chosen = {});

    QStringList choices() const { return m_choices; }
    QSet<int> chosen() const { return m_chosen; }
    // The chosen choices' titles in list order.
    QStringList chosenTitles() const;
    void setChosen(const QSet<int>& chosen) { m_chosen = chosen; }
    // Told after each tick or untick.
    void onChange(std::function<void(const QSet<int>& chosen)> handler) { m_onChange = std::move(handler); }

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

private:
    QStringList m_choices;
    QSet<int> m_chosen;
    std::function<void(const QSet<int>&)> m_onChange;
};
