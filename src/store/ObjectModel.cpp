/*
 * Turns the declared entities into tables that can be used by index. Each EntityDescription gives
 * its relationships their slots and then lays out a record's values as byte offsets; the
 * ObjectModel constructor afterwards numbers the entities and resolves the names by which their
 * relationships refer to each other. All of it is worked out during construction, and later
 * lookups only read it.
 */
#include "store/ObjectModel.h"

#include "store/Record.h"

#include <memory>
#include <vector>

EntityDescription::EntityDescription(QString name, QList<AttributeDescription> attributes,
                                     QList<RelationshipDescription> relationships, RecordFactory factory)
    : m_name(std::move(name))
    , m_attributes(std::move(attributes))
    , m_relationships(std::move(relationships))
    , m_factory(factory)
{
    for (int i = 0; i < m_attributes.size(); ++i)
        m_attributeIndex.insert(m_attributes[i].name, i);
    for (int i = 0; i < m_relationships.size(); ++i) {
        RelationshipDescription& r = m_relationships[i];
        m_relationshipIndex.insert(r.name, i);
        r.slot = r.toMany ? m_toManyCount++ : m_toOneCount++;
    }
    // Comes after the slots are dealt out, since the offsets depend on both counts.
    layOut();
}

void EntityDescription::layOut()
{
    RecordLayout& l = m_layout;
    // One bit per attribute in 64-bit words, rounded up: 64 attributes take one word, 65 take two.
    l.presenceWords = int((m_attributes.size() + 63) / 64);
    int offset = l.presenceWords * int(sizeof(quint64));
    for (AttributeDescription& a : m_attributes) {
        if (a.type != AttributeType::Text) {
            a.offset = offset;
            offset += int(sizeof(qint64));
        }
    }
    l.toOneOffset = offset;
    offset += m_toOneCount * int(sizeof(Record*));
    l.textOffset = offset;
    // The 4-byte texts come after all the 8-byte values, so that an odd number of them leaves none
    // of those misaligned.
    for (AttributeDescription& a : m_attributes) {
        if (a.type == AttributeType::Text) {
            a.offset = offset;
            offset += int(sizeof(TextRef));
            ++m_textCount;
        }
    }
    const int alignment = int(kBlockAlignment);
    const auto aligned = [alignment](int bytes) { return (bytes + alignment - 1) / alignment * alignment; };
    // The texts may end halfway through 8 bytes: with an alignment of 8, an offset of 36 becomes
    // 40, and 40 stays.
    l.toManyOffset = aligned(offset);
    offset = l.toManyOffset + m_toManyCount * int(sizeof(std::unique_ptr<std::vector<Record*>>));
    l.size = aligned(offset);
}

ObjectModel::ObjectModel(int version, QList<EntityDescription> entities)
    : m_version(version)
    , m_entities(std::move(entities))
{
    finish();
}

const EntityDescription* ObjectModel::entity(const QString& name) const
{
    auto it = m_entityIndex.constFind(name);
    // The pointer leads into m_entities, so it lasts no longer than the model.
    return it == m_entityIndex.constEnd() ? nullptr : &m_entities[*it];
}

// Ties each relationship to its destination and inverse, and decides which end of
// a to-one pair keeps the column: the to-one end of a one-to-many pair, and the
// end declared first of a one-to-one pair (the entity earlier in the model, or the
// relationship earlier in the same entity).
void ObjectModel::finish()
{
    // All names are indexed before any relationship is read, as one may point to an entity later
    // in the list; the column rule below compares these indexes too.
    for (int i = 0; i < m_entities.size(); ++i) {
        m_entities[i].m_index = i;
        m_entityIndex.insert(m_entities[i].name(), i);
    }
    for (EntityDescription& e : m_entities) {
        for (int ri = 0; ri < e.m_relationships.size(); ++ri) {
            RelationshipDescription& r = e.m_relationships[ri];
            r.destinationEntity = m_entityIndex.value(r.destination, -1);
            Q_ASSERT_X(r.destinationEntity >= 0, "ObjectModel", qPrintable(r.name));
            const EntityDescription& d = m_entities[r.destinationEntity];
            r.inverseIndex = d.relationshipIndex(r.inverse);
            Q_ASSERT_X(r.inverseIndex >= 0, "ObjectModel", qPrintable(r.inverse));
            const RelationshipDescription& inv = d.m_relationships[r.inverseIndex];
            Q_ASSERT_X(!(r.toMany && inv.toMany), "ObjectModel", "many-to-many is not supported");
            if (r.toMany)
                r.storesColumn = false;
            else if (inv.toMany)
                r.storesColumn = true;
            else
                r.storesColumn = e.m_index < d.m_index || (e.m_index == d.m_index && ri < r.inverseIndex);
        }
    }
}
