#pragma once

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

#include "kit/IndexPath.h"
#include "kit/TableView.h"
#include "screens/StoreFollower.h"
#include "store/FetchedResults.h"

// Replays a fetched-results list's change steps on a table, row by row, in
// one batch (the table asks only about the rows on screen afterwards).
void replayResultsChanges(TableView* table, const std::vector<ResultsChange>& steps);

// A table's rows served from a fetched-results list of T that follows the
// store: after a save or a rollback the table's rows come, go and move as the
// records did, without the screen reloading anything. The screen stays the
// table's data source and reads its rows here:
//   int numberOfSections(TableView*) override { return rows.numberOfSections(); }
//   int numberOfRowsInSection(TableView*, int s) override { return rows.numberOfRows(s); }
//   ... Payee* payee = rows.objectAtIndexPath(path); ...
// `changed` is told after the table followed (for totals or an empty view).
// A change of the settings row (the currency) refills the rows on show, as
// the rows scrolled in later are filled with it.
template <class T>
class FetchedResultsTable
{
public:
    using SectionKey = typename FetchedResultsController<T>::SectionKey;
    using Candidates = typename FetchedResultsController<T>::Candidates;

    FetchedResultsTable(Context& context, const Predicate<T>& predicate, const SortOrder<T>& order,
                        const SectionKey& sectionKey = {}, const Candidates& candidates = {})
        : m_results(context, predicate, order, sectionKey, candidates)
    {
        follow(context);
    }
    // A long list (a register): sorted by one key per row.
    FetchedResultsTable(Context& context, const Predicate<T>& predicate, const SortKey<T>& order,
                        const SectionKey& sectionKey = {}, const Candidates& candidates = {})
        : m_results(context, predicate, order, sectionKey, candidates)
    {
        follow(context);
    }
    FetchedResultsTable(const FetchedResultsTable&) = delete;
    FetchedResultsTable& operator=(const FetchedResultsTable&) = delete;

    void setTable(TableView* table) { m_table = table; }
    void onChange(std::function<void()> changed) { m_changed = std::move(changed); }

    int numberOfSections() const { return m_results.numberOfSections(); }
    int numberOfRows(int section) const
    {
        return section < m_results.numberOfSections() ? m_results.numberOfRows(section) : 0;
    }
    QString sectionName(int section) const { return m_results.sectionName(section); }
    int count() const { return m_results.count(); }
    QList<T*> fetchedObjects() const { return m_results.fetchedObjects(); }
    T* objectAtIndexPath(IndexPath path) const { return m_results.objectAtIndexPath({path.section, path.row}); }
    IndexPath indexPathForObject(const T* record) const
    {
        const std::optional<ResultsPath> path = m_results.indexPathForObject(record);
        return path ? IndexPath{path->section, path->row} : IndexPath();
    }

private:
    void follow(Context& context)
    {
        m_settings = std::make_unique<StoreFollower>(context, QSet<QString>{QStringLiteral("Setting")},
                                                     [this](const ContextChanges&) {
                                                         if (m_table)
                                                             m_table->reloadRowsAtIndexPaths(
                                                                 m_table->indexPathsForVisibleRows());
                                                     });
        m_results.setObserver([this](const std::vector<ResultsChange>& steps) {
            if (m_table)
                replayResultsChanges(m_table, steps);
            if (m_changed)
                m_changed();
        });
    }

    FetchedResultsController<T> m_results;
    QPointer<TableView> m_table;
    std::function<void()> m_changed;
    std::unique_ptr<StoreFollower> m_settings;
};
