#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class Record;

// The kinds of value an attribute holds. "Number" is kept for attributes that no
// rule reads or writes; it is stored like a decimal.
enum class AttributeType { Text, Date, Flag, Decimal, Integer, Number };

struct AttributeDescription
{
    QString name;
    AttributeType type;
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
    using Factory = std::function<std::unique_ptr<Record>()>;

    EntityDescription(QString name, QList<AttributeDescription> attributes,
                      QList<RelationshipDescription> relationships, Factory factory);

    const QString& name() const { return m_name; }
    const QList<AttributeDescription>& attributes() const { return m_attributes; }
    const QList<RelationshipDescription>& relationships() const { return m_relationships; }
    int index() const { return m_index; }
    int toOneCount() const { return m_toOneCount; }
    int toManyCount() const { return m_toManyCount; }

    int attributeIndex(const QString& name) const { return m_attributeIndex.value(name, -1); }
    int relationshipIndex(const QString& name) const { return m_relationshipIndex.value(name, -1); }

    std::unique_ptr<Record> make() const { return m_factory(); }

private:
    friend class ObjectModel;

    QString m_name;
    QList<AttributeDescription> m_attributes;
    QList<RelationshipDescription> m_relationships;
    Factory m_factory;
    QHash<QString, int> m_attributeIndex;
    QHash<QString, int> m_relationshipIndex;
    int m_index = -1;
    int m_toOneCount = 0;
    int m_toManyCount = 0;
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
