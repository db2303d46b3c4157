/*
 * Keeps a sorted list of one entity's records, cut into sections, and follows the context's
 * announcements so that small changes need no new fetch. A full fetch builds m_sections, which
 * holds the rows in order, and m_sectionOf, which gives a record's section by name. An
 * announcement reaches follow, which edits both through remove and place; these two also append
 * the steps that the observer is handed at the end. A section without rows is removed at once, and
 * the search for a new section's place relies on that.
 */
#include "store/FetchedResults.h"

#include <algorithm>

namespace {

// Beyond this many changed records in one announcement, fetching the list
// again costs less than placing each one.
constexpr size_t kMostStepsToFollow = 256;

} // namespace

FetchedResults::FetchedResults(Context& context, const QString& entityName, Filter filter, Order order,
                               SectionKey sectionKey, Candidates candidates)
    : m_context(context)
    , m_entity(context.model().entity(entityName))
    , m_filter(std::move(filter))
    , m_sectionKey(std::move(sectionKey))
    , m_candidates(std::move(candidates))
{
    Q_ASSERT_X(m_entity, "FetchedResults", qPrintable(entityName));
    // Ties go by id, so that a row placed after an edit sits where a new fetch
    // would put it.
    m_order = [order = std::move(order)](const Record* a, const Record* b) {
        // Without an order the ids alone decide. The order only answers whether one record comes
        // before the other, so a tie shows as a no both ways round.
        if (order) {
            if (order(a, b))
                return true;
            if (order(b, a))
                return false;
        }
        return a->objectId() < b->objectId();
    };
    m_observerId = m_context.addChangeObserver([this](const ContextChanges& changes) { follow(changes); });
    performFetch();
}

FetchedResults::FetchedResults(Context& context, const QString& entityName, Filter filter, Key key, bool ascending,
                               SectionKey sectionKey, Candidates candidates)
    : m_context(context)
    , m_entity(context.model().entity(entityName))
    , m_filter(std::move(filter))
    , m_key(std::move(key))
    , m_ascending(ascending)
    , m_sectionKey(std::move(sectionKey))
    , m_candidates(std::move(candidates))
{
    Q_ASSERT_X(m_entity, "FetchedResults", qPrintable(entityName));
    m_order = [this](const Record* a, const Record* b) {
        const qint64 ka = m_key(a);
        const qint64 kb = m_key(b);
        if (ka != kb)
            return m_ascending ? ka < kb : kb < ka;
        // Ties go by rising id in a descending list too: keys 5 and 5 with ids 1 and 2 stay in
        // that order. sort() must agree with this, or place would search rows sorted by another
        // rule.
        return a->objectId() < b->objectId();
    };
    m_observerId = m_context.addChangeObserver([this](const ContextChanges& changes) { follow(changes); });
    performFetch();
}

FetchedResults::~FetchedResults()
{
    m_context.removeChangeObserver(m_observerId);
}

bool FetchedResults::belongs(const Record* record) const
{
    return !record->isDeleted() && (!m_filter || m_filter(record));
}

// Builds the list from nothing and leaves the observer untold; follow adds the Reload step when it
// calls this.
void FetchedResults::performFetch()
{
    std::vector<Record*> records;
    if (m_candidates) {
        records = m_candidates();
        std::erase_if(records, [this](const Record* r) { return !belongs(r); });
    } else {
        const QList<Record*> all = m_context.fetch(m_entity->name(), m_filter);
        records.assign(all.begin(), all.end());
    }
    sort(records);
    // Only neighbours are compared here, so this has to come after the sort, which brings the
    // copies of one record together.
    records.erase(std::unique(records.begin(), records.end()), records.end()); // a record met twice among candidates
    m_sections.clear();
    m_sectionOf.clear();
    m_sectionOf.reserve(size_t(records.size()));
    for (Record* r : records) {
        const QString key = m_sectionKey ? m_sectionKey(r) : QString();
        // A section opens whenever the key differs from that of the row before: May, May, April
        // gives two sections. May, April, May would give two named May, and sectionIndex finds
        // only the first.
        if (m_sections.empty() || m_sections.back().name != key)
            m_sections.push_back({key, {}});
        m_sections.back().rows.push_back(r);
        m_sectionOf.emplace(r, m_sections.back().name);
    }
}

// In the list's order. By a key: each record's key read once, the sort then
// running over the keys alone.
void FetchedResults::sort(std::vector<Record*>& records) const
{
    if (!m_key) {
        std::sort(records.begin(), records.end(), m_order);
        return;
    }
    struct Keyed
    {
        qint64 key;
        qint64 id;
        Record* record;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(records.size());
    for (Record* r : records)
        keyed.push_back({m_key(r), r->objectId(), r});
    const bool ascending = m_ascending;
    std::sort(keyed.begin(), keyed.end(), [ascending](const Keyed& a, const Keyed& b) {
        if (a.key != b.key)
            return ascending ? a.key < b.key : b.key < a.key;
        return a.id < b.id;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        records[i] = keyed[i].record;
}

int FetchedResults::sectionIndex(const QString& name) const
{
    for (size_t s = 0; s < m_sections.size(); ++s)
        if (m_sections[s].name == name)
            return int(s);
    return -1;
}

// Looks the record up by pointer and by the section name noted when it was placed, comparing no
// sort keys, so it finds a row whose values have since been edited.
std::optional<ResultsPath> FetchedResults::indexPathOf(const Record* record) const
{
    auto it = m_sectionOf.find(record);
    if (it == m_sectionOf.end())
        return std::nullopt;
    const int section = sectionIndex(it->second);
    const std::vector<Record*>& rows = m_sections[size_t(section)].rows;
    return ResultsPath{section, int(std::find(rows.begin(), rows.end(), record) - rows.begin())};
}

std::vector<Record*> FetchedResults::records() const
{
    std::vector<Record*> all;
    all.reserve(m_sectionOf.size());
    for (const Section& s : m_sections)
        all.insert(all.end(), s.rows.begin(), s.rows.end());
    return all;
}

std::optional<ResultsPath> FetchedResults::remove(Record* record, std::vector<ResultsChange>& steps)
{
    const std::optional<ResultsPath> path = indexPathOf(record);
    if (!path)
        return std::nullopt;
    std::vector<Record*>& rows = m_sections[size_t(path->section)].rows;
    rows.erase(rows.begin() + path->row);
    m_sectionOf.erase(record);
    steps.push_back({ResultsChange::Kind::DeleteRow, record, *path, {}});
    // An emptied section goes after its last row, so the DeleteSection step fits the list as the
    // DeleteRow step left it.
    if (rows.empty()) {
        m_sections.erase(m_sections.begin() + path->section);
        steps.push_back({ResultsChange::Kind::DeleteSection, nullptr, {path->section, 0}, {}});
    }
    return path;
}

ResultsPath FetchedResults::place(Record* record, std::vector<ResultsChange>& steps)
{
    const QString key = m_sectionKey ? m_sectionKey(record) : QString();
    int section = sectionIndex(key);
    if (section < 0) {
        // The new section goes before the first one whose front row sorts after the record: with
        // front keys 10, 20 and 30 ascending, a record of 25 gets index 2.
        auto at = std::upper_bound(m_sections.begin(), m_sections.end(), record,
                                   [this](const Record* r, const Section& s) { return m_order(r, s.rows.front()); });
        // Taken before the insert, which makes the iterator invalid.
        section = int(at - m_sections.begin());
        m_sections.insert(at, Section{key, {}});
        steps.push_back({ResultsChange::Kind::InsertSection, nullptr, {}, {section, 0}});
    }
    std::vector<Record*>& rows = m_sections[size_t(section)].rows;
    auto at = std::upper_bound(rows.begin(), rows.end(), record, m_order);
    const ResultsPath path{section, int(at - rows.begin())};
    rows.insert(at, record);
    m_sectionOf.emplace(record, m_sections[size_t(section)].name);
    steps.push_back({ResultsChange::Kind::InsertRow, record, {}, path});
    return path;
}

void FetchedResults::follow(const ContextChanges& changes)
{
    if (!changes.touches(m_entity->name()))
        return;
    std::vector<Record*> changed;
    for (const std::vector<Record*>* list : {&changes.deleted, &changes.inserted, &changes.updated})
        for (Record* r : *list)
            if (&r->entity() == m_entity)
                changed.push_back(r);
    if (changed.empty())
        return;

    std::vector<ResultsChange> steps;
    // 256 changes are still followed one by one; 257 bring a fetch and a single Reload step. A
    // record named in two lists counts twice.
    if (changed.size() > kMostStepsToFollow) {
        performFetch();
        steps.push_back({ResultsChange::Kind::Reload, nullptr, {}, {}});
    } else {
        for (Record* r : changed) {
            const bool listed = m_sectionOf.count(r) != 0;
            if (!belongs(r)) {
                if (listed)
                    remove(r, steps);
                continue;
            }
            if (!listed) {
                place(r, steps);
                continue;
            }
            // An edit: the row stays, moves within its section, or changes section.
            const size_t before = steps.size();
            const ResultsPath from = *remove(r, steps);
            // One step more means the DeleteRow alone. A second one, DeleteSection, means that
            // from.section no longer leads to the old section, so its name must not be read there.
            const bool sectionRemains = steps.size() == before + 1;
            const bool sameSection = sectionRemains
                                     && (!m_sectionKey || m_sectionKey(r) == m_sections[size_t(from.section)].name);
            if (!sameSection) {
                place(r, steps);
                continue;
            }
            steps.pop_back(); // the DeleteRow: it becomes an update or a move
            // `to` counts with the row taken out, which is also where it ends up: in A, B, C,
            // moving B last gives from 1 and to 2, a MoveRow, while a B put back at 1 is an
            // UpdateRow. The section still exists, so place adds just an InsertRow, which is
            // replaced below.
            const ResultsPath to = place(r, steps);
            steps.back() = {from == to ? ResultsChange::Kind::UpdateRow : ResultsChange::Kind::MoveRow, r, from, to};
        }
    }
    if (m_observer && !steps.empty())
        m_observer(steps);
}
