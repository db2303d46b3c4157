#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "store/Context.h"

// A row of a sectioned list (named apart from the kit's IndexPath so a screen can use both).
struct ResultsPath
{
    int section = 0;
    int row = 0;
    bool operator==(const ResultsPath&) const = default;
};

// One step of a list following the store. Steps are given in order; each
// index path is where the row or section is in the list as it stands after
// the steps before it, so a list view replays them one by one. `Reload` says
// that too much changed at once to tell row by row: show the list anew.
struct ResultsChange
{
    enum class Kind { InsertSection, DeleteSection, InsertRow, DeleteRow, MoveRow, UpdateRow, Reload };

    Kind kind;
    Record* record = nullptr;
    ResultsPath from; // DeleteRow, MoveRow, UpdateRow; DeleteSection (its section)
    ResultsPath to;   // InsertRow, MoveRow, UpdateRow; InsertSection (its section)
};

// The records of one entity that pass a predicate, in a sort order, in
// sections named by a section key, kept current from the context's change
// announcements without fetching again: an insert, an edit and a delete each
// cost a search in the list, not a scan of the store. The section key must
// agree with the sort order (rows of one section sit together in it); sections
// appear in the order of their rows.
//
// The typed front is FetchedResultsController<T>; this works on records.
class FetchedResults
{
public:
    using Filter = std::function<bool(const Record*)>;
    using Order = std::function<bool(const Record*, const Record*)>;
    using SectionKey = std::function<QString(const Record*)>;
    using Observer = std::function<void(const std::vector<ResultsChange>&)>;
    // The records a fetch looks at instead of every record of the entity
    // (an account's own transactions): they must hold every record the
    // filter passes. Changes announced later are followed all the same.
    using Candidates = std::function<std::vector<Record*>()>;
    // A whole-number sort key (a date's seconds): see SortKey below.
    using Key = std::function<qint64(const Record*)>;

    // No order: ascending by the order of insertion (the record's id).
    FetchedResults(Context& context, const QString& entityName, Filter filter, Order order, SectionKey sectionKey,
                   Candidates candidates = {});
    // Sorted by a key, ascending or descending, ties by id.
    FetchedResults(Context& context, const QString& entityName, Filter filter, Key key, bool ascending,
                   SectionKey sectionKey, Candidates candidates = {});
    ~FetchedResults();
    FetchedResults(const FetchedResults&) = delete;
    FetchedResults& operator=(const FetchedResults&) = delete;

    // Fills the list from the context; done at construction.
    void performFetch();
    // Told after every change to the list, with the steps of the change.
    void setObserver(Observer observer) { m_observer = std::move(observer); }

    int numberOfSections() const { return int(m_sections.size()); }
    QString sectionName(int section) const { return m_sections[size_t(section)].name; }
    int numberOfRows(int section) const { return int(m_sections[size_t(section)].rows.size()); }
    int count() const { return int(m_sectionOf.size()); }
    Record* recordAt(ResultsPath path) const { return m_sections[size_t(path.section)].rows[size_t(path.row)]; }
    std::optional<ResultsPath> indexPathOf(const Record* record) const;
    std::vector<Record*> records() const;

private:
    struct Section
    {
        QString name;
        std::vector<Record*> rows;
    };

    void follow(const ContextChanges& changes);
    void sort(std::vector<Record*>& records) const;
    bool belongs(const Record* record) const;
    int sectionIndex(const QString& name) const;
    std::optional<ResultsPath> remove(Record* record, std::vector<ResultsChange>& steps);
    ResultsPath place(Record* record, std::vector<ResultsChange>& steps);

    Context& m_context;
    const EntityDescription* m_entity;
    Filter m_filter;
    Order m_order; // with ties by id
    Key m_key;     // when the order is by a key, which a fetch reads once per record
    bool m_ascending = true;
    SectionKey m_sectionKey;
    Candidates m_candidates;
    Observer m_observer;
    std::vector<Section> m_sections;
    std::unordered_map<const Record*, QString> m_sectionOf; // every listed record, with its section's name
    int m_observerId = 0;
};

// A fetched-results list of entity T, e.g. the transactions of an account,
// newest first, in sections by month.
template <class T>
class FetchedResultsController
{
public:
    using SectionKey = std::function<QString(const T*)>;
    using Candidates = std::function<std::vector<T*>()>;

    FetchedResultsController(Context& context, const Predicate<T>& predicate, const SortOrder<T>& order,
                             const SectionKey& sectionKey = {}, const Candidates& candidates = {})
        : m_results(context, QString::fromLatin1(T::kEntityName), typedFilter(predicate), typedOrder(order),
                    typedKey(sectionKey), typedCandidates(candidates))
    {
    }
    FetchedResultsController(Context& context, const Predicate<T>& predicate, const SortKey<T>& order,
                             const SectionKey& sectionKey = {}, const Candidates& candidates = {})
        : m_results(context, QString::fromLatin1(T::kEntityName), typedFilter(predicate),
                    typedSortKey(order.key), order.ascending, typedKey(sectionKey), typedCandidates(candidates))
    {
    }

    void performFetch() { m_results.performFetch(); }
    void setObserver(FetchedResults::Observer observer) { m_results.setObserver(std::move(observer)); }

    int numberOfSections() const { return m_results.numberOfSections(); }
    QString sectionName(int section) const { return m_results.sectionName(section); }
    int numberOfRows(int section) const { return m_results.numberOfRows(section); }
    int count() const { return m_results.count(); }
    T* objectAtIndexPath(ResultsPath path) const { return static_cast<T*>(m_results.recordAt(path)); }
    std::optional<ResultsPath> indexPathForObject(const T* record) const { return m_results.indexPathOf(record); }
    // Every listed record, in the list's order.
    QList<T*> fetchedObjects() const
    {
        QList<T*> all;
        all.reserve(m_results.count());
        for (Record* r : m_results.records())
            all.append(static_cast<T*>(r));
        return all;
    }

private:
    static FetchedResults::Filter typedFilter(const Predicate<T>& p)
    {
        if (!p)
            return {};
        return [p](const Record* r) { return p(static_cast<const T*>(r)); };
    }
    static FetchedResults::Order typedOrder(const SortOrder<T>& o)
    {
        if (!o)
            return {};
        return [o](const Record* a, const Record* b) { return o(static_cast<const T*>(a), static_cast<const T*>(b)); };
    }
    static FetchedResults::Key typedSortKey(const std::function<qint64(const T*)>& k)
    {
        return [k](const Record* r) { return k(static_cast<const T*>(r)); };
    }
    static FetchedResults::SectionKey typedKey(const SectionKey& k)
    {
        if (!k)
            return {};
        return [k](const Record* r) { return k(static_cast<const T*>(r)); };
    }
    static FetchedResults::Candidates typedCandidates(const Candidates& c)
    {
        if (!c)
            return {};
        return [c] {
            const std::vector<T*> typed = c();
            return std::vector<Record*>(typed.begin(), typed.end());
        };
    }

    FetchedResults m_results;
};
