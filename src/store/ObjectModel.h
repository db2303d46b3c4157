#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <cstddef>
#include <new>

class Record;

// The kinds of value an attribute holds. "Number" is kept for attributes that no
// rule reads or writes; it is stored like a decimal.
enum class AttributeType { Text, Date, Flag, Decimal, Integer, Number };

struct AttributeDescription
{
    QString name;
    AttributeType type;

    // Filled in by EntityDescription: where a record keeps the value (see RecordLayout).
    int offset = -1;
};

// A text a record holds: its place among the texts its context keeps (see
// KeptTexts), 0 for none.
using TextRef = quint32;

// Where a record keeps its values, in one block of memory per record that its
// entity's arena hands out, right after the record object (records of one
// entity sit side by side):
//   one bit per attribute telling whether it has a value,
//   8 bytes per number, flag and date attribute,
//   a Record* per to-one relationship,
//   a TextRef per text attribute,
//   a pointer per to-many relationship to its list of members, made when
//   the first member arrives.
// Everything before `toManyOffset` is plain bytes that a copy may take whole.
// The lists start, and the block ends, on a multiple of 8 bytes: the next
// record object holds pointers too.
struct RecordLayout
{
    int presenceWords = 0;
    int toOneOffset = 0;
    int textOffset = 0;
    int toManyOffset = 0;
    int size = 0;
};

// What every block and every part of one is aligned to.
inline constexpr std::size_t kBlockAlignment = alignof(void*);

// Makes an entity's record object in place: at the front of the block that
// its entity's arena hands out, before the record's values.
struct RecordFactory
{
    template <class T>
    static RecordFactory of()
    {
        static_assert(alignof(T) <= kBlockAlignment);
        return {int((sizeof(T) + kBlockAlignment - 1) / kBlockAlignment * kBlockAlignment),
                [](std::byte* place) -> Record* { return new (place) T; }};
    }

    int size = 0; // rounded up so that the values behind it are aligned
    Record* (*construct)(std::byte* place) = nullptr;
};

struct RelationshipDescription
{
    QString name;
    QString destination;  // entity name
    QString inverse;      // relationship name on the destination
    bool toMany = false;

    // Filled in by ObjectModel::finish().
    int destinationEntity = -1;
    int inverseIndex = -1;
    int slot = -1;             // index among the to-one or the to-many slots of a record
    bool storesColumn = false; // a to-one end that keeps the target's id in its table
};

class EntityDescription
{
public:
    EntityDescription(QString name, QList<AttributeDescription> attributes,
                      QList<RelationshipDescription> relationships, RecordFactory factory);

    const QString& name() const { return m_name; }
    const QList<AttributeDescription>& attributes() const { return m_attributes; }
    const QList<RelationshipDescription>& relationships() const { return m_relationships; }
    int index() const { return m_index; }
    int toOneCount() const { return m_toOneCount; }
    int toManyCount() const { return m_toManyCount; }
    int textCount() const { return m_textCount; }
    const RecordLayout& layout() const { return m_layout; }

    int attributeIndex(const QString& name) const { return m_attributeIndex.value(name, -1); }
    int relationshipIndex(const QString& name) const { return m_relationshipIndex.value(name, -1); }

    // A record's whole block: its object, then its values (see RecordLayout).
    int blockSize() const { return m_factory.size + m_layout.size; }
    int objectSize() const { return m_factory.size; }
    // The record object, made at the front of `block`.
    Record* make(std::byte* block) const { return m_factory.construct(block); }

private:
    friend class ObjectModel;

    void layOut();

    QString m_name;
    QList<AttributeDescription> m_attributes;
    QList<RelationshipDescription> m_relationships;
    RecordFactory m_factory;
    QHash<QString, int> m_attributeIndex;
    QHash<QString, int> m_relationshipIndex;
    int m_index = -1;
    int m_toOneCount = 0;
    int m_toManyCount = 0;
    int m_textCount = 0;
    RecordLayout m_layout;
};

// The set of entities of one store, with every relationship tied to its inverse.
class ObjectModel
{
public:
    // `version` grows whenever the model changes; a file stamped with a higher
    // version was written by a newer program and is not opened.
    ObjectModel(int version, QList<EntityDescription> entities);

    int version() const { return m_version; }
    const QList<EntityDescription>& entities() const { return m_entities; }
    const EntityDescription* entity(const QString& name) const;

private:
    void finish();

    int m_version;
    QList<EntityDescription> m_entities;
    QHash<QString, int> m_entityIndex;
};
