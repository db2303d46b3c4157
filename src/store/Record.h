#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <cstddef>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "store/ObjectModel.h"

class Context;

// A read-only view of a to-many relationship, typed to its destination. It is
// valid until the relationship next changes: copy it with toList() before
// changing the records it holds.
template <class T>
class ToMany
{
public:
    explicit ToMany(const std::vector<Record*>& members) : m_members(members) {}

    class iterator
    {
    public:
        explicit iterator(std::vector<Record*>::const_iterator it) : m_it(it) {}
        T* operator*() const { return static_cast<T*>(*m_it); }
        iterator& operator++() { ++m_it; return *this; }
        bool operator!=(const iterator& o) const { return m_it != o.m_it; }
        bool operator==(const iterator& o) const { return m_it == o.m_it; }
    private:
        std::vector<Record*>::const_iterator m_it;
    };

    iterator begin() const { return iterator(m_members.begin()); }
    iterator end() const { return iterator(m_members.end()); }
    int size() const { return int(m_members.size()); }
    int count() const { return size(); }
    bool isEmpty() const { return m_members.empty(); }
    T* at(int i) const { return static_cast<T*>(m_members[size_t(i)]); }
    bool contains(const T* r) const
    {
        return std::find(m_members.begin(), m_members.end(), r) != m_members.end();
    }
    QList<T*> toList() const
    {
        QList<T*> list;
        list.reserve(size());
        for (Record* r : m_members)
            list.append(static_cast<T*>(r));
        return list;
    }

private:
    const std::vector<Record*>& m_members;
};

// Base of every entity record. Records belong to their Context; a pointer to a
// record stays valid for the life of the context, also after the record is
// deleted (it then answers isDeleted()).
class Record
{
public:
    virtual ~Record();
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    const EntityDescription& entity() const { return *m_entity; }
    Context* context() const { return m_context; }
    qint64 objectId() const { return m_id; }

    bool isDeleted() const { return m_deleted; }
    bool isInserted() const { return !m_persisted && !m_deleted; }
    bool hasChanges() const { return m_changed; }

    // Access by attribute or relationship name, for generic code and tests.
    // Relationships read as a Record* (to-one) or a QList<Record*> (to-many).
    QVariant valueForKey(const QString& key) const;
    void setValueForKey(const QString& key, const QVariant& value);
    bool hasValue(const QString& attribute) const;
    bool hasValue(int attribute) const { return presence()[attribute >> 6] >> (attribute & 63) & 1u; }

    // A date attribute as seconds since 1970 (UTC), or `absent` when it has none:
    // cheap to compare, for filters and sorts over many records.
    qint64 dateSeconds(int attribute, qint64 absent = std::numeric_limits<qint64>::min()) const
    {
        return hasValue(attribute) ? number(attribute).integer : absent;
    }

protected:
    Record() = default;

    QString textValue(int a) const { return text(a); }
    void setTextValue(int a, const QString& v);
    double decimalValue(int a) const;
    void setDecimalValue(int a, double v);
    qint64 integerValue(int a) const;
    void setIntegerValue(int a, qint64 v);
    bool flagValue(int a) const { return hasValue(a) && number(a).integer != 0; }
    void setFlagValue(int a, bool v) { setIntegerValue(a, v ? 1 : 0); }
    QDateTime dateValue(int a) const;
    void setDateValue(int a, const QDateTime& v);

    Record* toOneValue(int relationship) const;
    void setToOneValue(int relationship, Record* target);
    const std::vector<Record*>& toManyValue(int relationship) const;
    void addToManyValue(int relationship, Record* member);
    void removeToManyValue(int relationship, Record* member);

    template <class T>
    T* toOne(int relationship) const { return static_cast<T*>(toOneValue(relationship)); }
    template <class T>
    ToMany<T> toMany(int relationship) const { return ToMany<T>(toManyValue(relationship)); }

private:
    friend class Context;
    friend class SqliteStore;
    friend class TableReader;

    // A number, flag or date value; absent values hold 0.
    union Number {
        double decimal;
        qint64 integer; // integers, flags, and dates as seconds since 1970 (UTC)
    };

    // The values and to-one links as they were at the last save.
    struct Snapshot
    {
        std::unique_ptr<std::byte[]> plain; // the block up to its lists
        bool deleted = false;
    };

    // Takes the entity's values block, which lies right behind the record
    // object (see EntityDescription::make), for its values.
    void attach(Context* context, const EntityDescription* entity, qint64 id, quint32 ordinal);
    void willChange();
    // False for a deleted record, which takes no change: the write is refused
    // and fails the unit of work it was made in (Context::changedDeletedRecord).
    bool acceptsChange();
    void clearAttribute(int a);
    void linkInverse(const RelationshipDescription& r, Record* target);
    void unlinkInverse(const RelationshipDescription& r, Record* target);
    std::unique_ptr<Snapshot> snapshot() const;
    void restore(Snapshot& saved);

    // The value block, right behind the record object: found from the object
    // instead of kept in it, which saves a pointer per record.
    std::byte* block() const
    {
        return const_cast<std::byte*>(reinterpret_cast<const std::byte*>(this)) + m_entity->objectSize();
    }
    // The parts of the value block (see RecordLayout).
    template <class T>
    T* part(int offset) const { return reinterpret_cast<T*>(block() + offset); }
    quint64* presence() const { return part<quint64>(0); }
    void setPresent(int a, bool present)
    {
        const quint64 bit = quint64(1) << (a & 63);
        presence()[a >> 6] = present ? presence()[a >> 6] | bit : presence()[a >> 6] & ~bit;
    }
    Number& number(int a) const { return *part<Number>(m_entity->attributes()[a].offset); }
    // A text is kept by the context for its life and never changes: a record
    // holds a reference to it, 0 for an empty text.
    TextRef& textSlot(int a) const { return *part<TextRef>(m_entity->attributes()[a].offset); }
    const QString& text(int a) const;
    Record*& oneSlot(int slot) const { return part<Record*>(m_entity->layout().toOneOffset)[slot]; }
    Record** oneSlots() const { return part<Record*>(m_entity->layout().toOneOffset); }
    // A to-many list is made when its first member arrives: most records never
    // get one (a transaction that is no split has no parts) and keep a null pointer.
    using Members = std::vector<Record*>;
    std::unique_ptr<Members>* lists() const { return part<std::unique_ptr<Members>>(m_entity->layout().toManyOffset); }
    std::unique_ptr<Members>& listSlot(int slot) const { return lists()[slot]; }
    // The members of a list; one shared empty list for those never made.
    const Members& manySlot(int slot) const
    {
        static const Members none;
        const std::unique_ptr<Members>& list = listSlot(slot);
        return list ? *list : none;
    }
    // The list to add members to, made when there is none yet.
    Members& editableManySlot(int slot) const
    {
        std::unique_ptr<Members>& list = listSlot(slot);
        if (!list)
            list = std::make_unique<Members>();
        return *list;
    }

    Context* m_context = nullptr;
    const EntityDescription* m_entity = nullptr;
    qint64 m_id = 0;
    std::unique_ptr<Snapshot> m_saved; // the last saved state, kept from the first change on
    quint32 m_ordinal = 0;    // place among the records ever made of its entity
    bool m_persisted = false; // a row for it exists in the file
    bool m_deleted = false;
    bool m_changed = false;   // listed in the context's changes since the last save
};
