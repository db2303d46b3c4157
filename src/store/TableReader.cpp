/*
 * Loads a range of one entity's rows into records, sharing repeated texts and tying links to
 * records loaded before. read() fills the reader's own batch, ids, texts and links. number() then
 * shifts its ordinals and text references to the context's count, and handTextsTo() delivers the
 * texts under those references. fillLists() merges the links of a table's readers into the lists
 * at their targets. Those targets need their ordinals before read() meets them, because a link's
 * list number is computed from the ordinal.
 */
#include "store/TableReader.h"

#include <QStringList>

#include <algorithm>
#include <sqlite3.h>

#include "store/AmountLimit.h"
#include "store/StoreSchema.h"

namespace {

// An amount that a file holds beyond what anyone may enter (another program,
// a damaged or forged backup) reads as the nearest end of the limit, so no sum
// over it can leave the range of whole cents. The file keeps its number until
// the record is changed. Not a number reads as 0.
double withinAmountLimit(double stored)
{
    // Only a NaN differs from itself; std::clamp would return it unchanged, since both its
    // comparisons are false.
    if (stored != stored)
        return 0;
    return std::clamp(stored, -AmountLimit::largestAmount, AmountLimit::largestAmount);
}

} // namespace

// Both arguments run parallel in ascending id order. The index keeps a reference to the vector of
// records, so that vector must outlive it.
IdIndex::IdIndex(const std::vector<Record*>& sortedById, std::vector<qint64> ids)
    : m_sorted(sortedById)
    , m_ids(std::move(ids))
{
    Q_ASSERT(m_ids.size() == m_sorted.size());
    // Ids without gaps are found by their place alone (see position).
    const bool gaps = !m_ids.empty() && quint64(m_ids.back()) - quint64(m_ids.front()) + 1 != m_ids.size();
    const qint64 maxId = m_ids.empty() ? 0 : m_ids.back();
    // Ids 1, 2, 5 have a gap and get a table of 6 entries, since 5 is within 4 * 3 + 1024. Ids 1,
    // 2, 5000 exceed that bound and are left to the binary search, so memory follows the number of
    // rows, not the largest id.
    if (gaps && maxId > 0 && maxId <= 4 * qint64(m_ids.size()) + 1024) {
        m_direct.assign(size_t(maxId + 1), nullptr);
        for (size_t i = 0; i < m_ids.size(); ++i)
            if (m_ids[i] > 0)
                m_direct[size_t(m_ids[i])] = m_sorted[i];
    }
}

size_t IdIndex::position(const std::vector<qint64>& ids, qint64 id)
{
    if (ids.empty() || id < ids.front() || id > ids.back())
        return kNowhere;
    // Ids are dense in any store this program wrote: try the place they give first.
    const quint64 guess = quint64(id) - quint64(ids.front());
    // With ids 5, 6, 8 the id 6 gives place 1 and is found there; 8 gives place 3, past the end,
    // and the binary search finds it at 2. The subtraction is unsigned because the distance
    // between two qint64 ids can overflow.
    if (guess < ids.size() && ids[size_t(guess)] == id)
        return size_t(guess);
    auto it = std::lower_bound(ids.begin(), ids.end(), id);
    return it != ids.end() && *it == id ? size_t(it - ids.begin()) : kNowhere;
}

Record* IdIndex::find(qint64 id) const
{
    // A hole in the table answers null here. Ids of zero or less, ids past the table's end and an
    // index without a table go through position().
    if (id > 0 && id < qint64(m_direct.size()))
        return m_direct[size_t(id)];
    const size_t at = position(m_ids, id);
    return at == kNowhere ? nullptr : m_sorted[at];
}

TextRef TextInterner::text(int column, const char* utf8, int size)
{
    if (size == 0)
        return 0;
    const std::string_view key(utf8, size_t(size));
    if (size_t(column) >= m_columns.size())
        m_columns.resize(size_t(column) + 1);
    Column& c = m_columns[size_t(column)];
    // A previousText of 0 means the column has no shared text yet, as references count from 1.
    // This check goes on even after the column is no longer looked up.
    if (c.previousText && c.previousKey == key)
        return c.previousText;
    const Entry* shared = c.newTexts < kNewTextsOfAVariedColumn ? find(key, &c.newTexts) : nullptr;
    if (!shared)
        return keep(QString::fromUtf8(utf8, size));
    // The stored key is remembered, not the caller's view, whose bytes SQLite may free at the next
    // step.
    c.previousKey = shared->first;
    c.previousText = shared->second;
    return shared->second;
}

const TextInterner::Entry* TextInterner::find(std::string_view key, int* newTexts)
{
    if (key.size() > 32)
        return nullptr;
    auto it = m_texts.find(key);
    if (it != m_texts.end())
        return &*it;
    // The 256th new text of a column is not entered, and from then on text() skips the lookup for
    // that column. Texts over 32 bytes have returned above without being counted.
    if (++*newTexts >= kNewTextsOfAVariedColumn)
        return nullptr;
    // A deque does not move its strings when it grows at the end, so the views used as map keys
    // and in previousKey stay valid.
    const std::string& stored = m_keys.emplace_back(key);
    return &*m_texts.emplace(std::string_view(stored), keep(QString::fromUtf8(key.data(), qsizetype(key.size())))).first;
}

TextRef TextInterner::keep(QString text)
{
    m_kept->push_back(std::move(text));
    // The size after the push is the reference: the first text gets 1, and 0 stays free for an
    // empty one.
    return TextRef(m_kept->size());
}

// m_links gets one slot per loaded index, as both are indexed by the destination entity.
TableReader::TableReader(Context& context, const EntityDescription& entity,
                         const std::vector<std::unique_ptr<IdIndex>>& loadedIndexes)
    : batch(entity)
    , m_links(loadedIndexes.size())
    , m_context(context)
    , m_entity(entity)
    , m_loaded(loadedIndexes)
{
}

// read() takes the columns by position, so this order must match its loops. Ascending ids are what
// position() needs for its binary search.
QByteArray TableReader::selectSql(const EntityDescription& entity)
{
    QStringList selected{QStringLiteral("\"id\"")};
    for (const QString& c : StoreSchema::columnNames(entity))
        selected << StoreSchema::quoted(c);
    return QStringLiteral("SELECT %1 FROM %2 WHERE \"id\" BETWEEN ?1 AND ?2 ORDER BY \"id\"")
        .arg(selected.join(QLatin1String(", ")), StoreSchema::quoted(entity.name()))
        .toUtf8();
}

bool TableReader::read(sqlite3* db, qint64 firstId, qint64 lastId)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, selectSql(m_entity).constData(), -1, &statement, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_int64(statement, 1, firstId);
    sqlite3_bind_int64(statement, 2, lastId);

    const QList<AttributeDescription>& attributes = m_entity.attributes();
    const QList<RelationshipDescription>& relationships = m_entity.relationships();
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        ids.push_back(sqlite3_column_int64(statement, 0));
        Record* record = batch.make(m_context, ids.back());
        record->m_persisted = true;
        // One call per column for its value, then cheap reads of it.
        int column = 1;
        for (int a = 0; a < attributes.size(); ++a, ++column) {
            sqlite3_value* value = sqlite3_column_value(statement, column);
            if (sqlite3_value_type(value) == SQLITE_NULL)
                continue;
            record->setPresent(a, true);
            switch (attributes[a].type) {
            case AttributeType::Text:
                record->textSlot(a) = m_interner.text(column, reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                                      sqlite3_value_bytes(value));
                break;
            case AttributeType::Decimal:
                record->number(a).decimal = withinAmountLimit(sqlite3_value_double(value));
                break;
            case AttributeType::Number:
                record->number(a).decimal = sqlite3_value_double(value);
                break;
            case AttributeType::Date:
            case AttributeType::Flag:
            case AttributeType::Integer:
                record->number(a).integer = sqlite3_value_int64(value);
                break;
            }
        }
        for (int r = 0; r < relationships.size(); ++r) {
            const RelationshipDescription& rel = relationships[r];
            // Such a relationship is not in the SELECT, so the column number must not advance for
            // it.
            if (!rel.storesColumn)
                continue;
            sqlite3_value* value = sqlite3_column_value(statement, column++);
            if (sqlite3_value_type(value) == SQLITE_NULL)
                continue;
            const qint64 targetId = sqlite3_value_int64(value);
            const IdIndex* loaded = m_loaded[size_t(rel.destinationEntity)].get();
            const EntityDescription& destination = m_context.model().entities()[rel.destinationEntity];
            const RelationshipDescription& inverse = destination.relationships()[rel.inverseIndex];
            // A link to a row this reader has read already (a split's parent,
            // written before its parts) is tied at once, while both are near
            // at hand: only this reader writes to its own records.
            if (&destination == &m_entity && inverse.toMany) {
                // A target further down the table or outside this reader's range is not found here
                // and goes on to the checks below.
                if (Record* target = readAlready(targetId)) {
                    record->oneSlot(rel.slot) = target;
                    target->editableManySlot(inverse.slot).push_back(record);
                    continue;
                }
            }
            // A one-to-one end is tied later, on one thread: tying it writes to the target.
            if (!loaded || !inverse.toMany) {
                pending.push_back({record, r, targetId});
                continue;
            }
            // A reference to a row that no longer exists reads as no reference.
            if (Record* target = loaded->find(targetId)) {
                record->oneSlot(rel.slot) = target;
                // With 2 lists per target, ordinal 3 and slot 1 give list 3 * 2 + 1 = 7, which
                // fillLists() splits back into 7 / 2 = 3 and 7 % 2 = 1.
                m_links[size_t(destination.index())].push_back(
                    {quint64(target->m_ordinal) * quint64(destination.toManyCount()) + quint64(inverse.slot), record});
            }
        }
    }
    sqlite3_finalize(statement);
    // By list, each list's members staying in the order read (store order).
    for (std::vector<Link>& links : m_links)
        std::stable_sort(links.begin(), links.end(), [](const Link& a, const Link& b) { return a.list < b.list; });
    // After a failed step the rows read so far remain in the batch; the false result alone tells
    // that they are incomplete.
    return rc == SQLITE_DONE;
}

Record* TableReader::readAlready(qint64 id) const
{
    // ids and batch.records gain one entry per row together, so a place in one is the place in the
    // other.
    const size_t at = IdIndex::position(ids, id);
    return at == IdIndex::kNowhere ? nullptr : batch.records[at].get();
}

void TableReader::number(quint32 firstOrdinal, TextRef firstText)
{
    m_firstText = firstText;
    // With firstText 101 the shift is 100, and reference 1 becomes 101. A 0 stands for an empty
    // text and stays 0. The shift is added in place, so a second call would add it again.
    const TextRef shift = firstText - 1; // from this reader's count to the context's
    const int texts = m_entity.textCount();
    for (const Context::OwnedRecord& record : batch.records) {
        record->m_ordinal = firstOrdinal++;
        // The text attributes lie side by side.
        TextRef* refs = record->part<TextRef>(m_entity.layout().textOffset);
        for (int t = 0; t < texts; ++t)
            refs[t] += refs[t] ? shift : 0;
    }
}

void TableReader::handTextsTo(Context& context)
{
    // The references are fixed by now, so the texts must land exactly at m_firstText. Taking them
    // empties the interner, which can neither keep nor count texts afterwards.
    Q_ASSERT(context.m_texts.next() == m_firstText);
    context.m_texts.adopt(m_interner.takeTexts());
}

void TableReader::fillLists(std::span<const std::unique_ptr<TableReader>> parts, Context& context, unsigned share,
                            unsigned shares)
{
    if (parts.empty())
        return;
    const auto byList = [](const Link& link, quint64 list) { return link.list < list; };
    for (size_t e = 0; e < parts.front()->m_links.size(); ++e) {
        const quint64 lists = quint64(context.model().entities()[int(e)].toManyCount());
        const quint64 all = quint64(context.m_records[e].owned.size()) * lists;
        // Ten lists in 3 shares split at 0, 3, 6 and 10. Each share ends where the next begins, so
        // no list is filled by two threads.
        const quint64 from = all * share / shares;
        const quint64 to = all * (share + 1) / shares;
        // Each part's links to the lists of this share, in part order.
        std::vector<std::pair<const Link*, const Link*>> runs;
        for (const std::unique_ptr<TableReader>& part : parts) {
            const std::vector<Link>& links = part->m_links[e];
            const auto first = std::lower_bound(links.begin(), links.end(), from, byList);
            const auto last = std::lower_bound(first, links.end(), to, byList);
            if (first != last)
                runs.emplace_back(&*first, &*first + (last - first));
        }
        // Each round fills the lowest list still waiting in the runs. Their lists all lie below
        // `to`, so `to` means nothing is left; an entity without lists stops there too, before the
        // divisions by `lists`.
        for (;;) {
            quint64 list = to;
            for (const auto& run : runs)
                if (run.first != run.second)
                    list = std::min(list, run.first->list);
            if (list == to)
                break;
            size_t count = 0;
            for (const auto& run : runs)
                for (const Link* link = run.first; link != run.second && link->list == list; ++link)
                    ++count;
            std::vector<Record*>& members = context.m_records[e].owned[size_t(list / lists)]->editableManySlot(int(list % lists));
            members.reserve(members.size() + count);
            // Going through the runs in part order keeps the members in store order. Moving
            // run.first past the links used lets the next round find the next list.
            for (auto& run : runs)
                for (; run.first != run.second && run.first->list == list; ++run.first)
                    members.push_back(run.first->source);
        }
    }
}
