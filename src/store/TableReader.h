#pragma once

#include <QByteArray>

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/Context.h"

struct sqlite3;

// Finds loaded records by id: by their place where ids are dense, as they are
// in any store this program wrote, else by a direct table or a binary search
// over the id order. `ids` are those of `sortedById`, kept apart so that
// finding never reads a record.
class IdIndex
{
public:
    static constexpr size_t kNowhere = size_t(-1);

    IdIndex(const std::vector<Record*>& sortedById, std::vector<qint64> ids);
    Record* find(qint64 id) const;
    // The place of `id` in ascending `ids`, or kNowhere.
    static size_t position(const std::vector<qint64>& ids, qint64 id);

private:
    const std::vector<Record*>& m_sorted;
    std::vector<qint64> m_ids;
    std::vector<Record*> m_direct;
};

// Keeps the texts read, for the context to take when the table is read, and
// shares one among the many rows that hold the same short text ("expense",
// "No Recurring", ...), which saves memory and time at load. Most rows repeat
// the text of the row before in the same column: that is checked first. A
// column of texts that seldom repeat (notes) is not looked up at all.
class TextInterner
{
public:
    // The kept text's reference among those kept here (counted from 1), 0
    // for an empty one.
    TextRef text(int column, const char* utf8, int size);
    TextRef count() const { return TextRef(m_kept->size()); }
    std::unique_ptr<std::deque<QString>> takeTexts() { return std::move(m_kept); }

private:
    static constexpr int kNewTextsOfAVariedColumn = 256;

    struct Column
    {
        std::string_view previousKey;
        TextRef previousText = 0;
        int newTexts = 0;
    };

    using Texts = std::unordered_map<std::string_view, TextRef>; // keys point into m_keys
    using Entry = Texts::value_type;

    const Entry* find(std::string_view key, int* newTexts);
    TextRef keep(QString text);

    std::unique_ptr<std::deque<QString>> m_kept = std::make_unique<std::deque<QString>>();
    std::deque<std::string> m_keys;
    Texts m_texts;
    std::vector<Column> m_columns;
};

// A to-one link read before its target's table: tied once every table is in.
struct PendingLink
{
    Record* source;
    int relationship;
    qint64 targetId;
};

// Reads the rows of one entity's table, all of them or one range of ids, into
// a batch of records. A link to a table read before is tied at once and its
// source kept for the list at its target; so is a link to a row of the same
// table this reader read before; any other link waits in `pending`.
// Several readers may read one table at once, each on a connection of its
// own: they share only the indexes of the tables read before, which no one
// changes while they read.
class TableReader
{
public:
    TableReader(Context& context, const EntityDescription& entity,
                const std::vector<std::unique_ptr<IdIndex>>& loadedIndexes);

    // The rows with ids from `firstId` to `lastId`, in id order; false when
    // the connection failed to read them.
    bool read(sqlite3* db, qint64 firstId, qint64 lastId);
    // Gives the records read their places among their entity's records, and
    // the texts read their references among the context's, from `firstText` on.
    void number(quint32 firstOrdinal, TextRef firstText);
    TextRef textCount() const { return m_interner.count(); }
    // Appends what `parts` (the readers of one table, in id order) tied to
    // the lists at their targets, in store order: the `share`th of
    // `shares` runs of lists, so that several threads can fill them at once.
    static void fillLists(std::span<const std::unique_ptr<TableReader>> parts, Context& context, unsigned share = 0,
                          unsigned shares = 1);
    // Hands the texts of the records read to the context, at the references
    // number() gave them: the readers of a table hand theirs in id order.
    void handTextsTo(Context& context);

    Context::RecordBatch batch;
    std::vector<qint64> ids; // of the records read, in order
    std::vector<PendingLink> pending;

private:
    static QByteArray selectSql(const EntityDescription& entity);
    // A record this reader has made, by id.
    Record* readAlready(qint64 id) const;

    // A link tied to a list at its target: the list is the target's ordinal
    // times its entity's lists, plus the list's slot.
    struct Link
    {
        quint64 list;
        Record* source;
    };
    // The links tied, per destination entity, by list and then in store
    // order: what a reader keeps grows with the rows it reads, never with
    // the rows of the tables its rows link to.
    std::vector<std::vector<Link>> m_links;

    Context& m_context;
    const EntityDescription& m_entity;
    const std::vector<std::unique_ptr<IdIndex>>& m_loaded;
    TextInterner m_interner;
    TextRef m_firstText = 0;
};
