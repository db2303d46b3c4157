#include "store/Record.h"

#include "store/Context.h"

Record::~Record() = default;

void Record::attach(Context* context, const EntityDescription* entity, qint64 id)
{
    m_context = context;
    m_entity = entity;
    m_id = id;
    m_values.resize(size_t(entity->attributes().size()));
    m_toOne.assign(size_t(entity->toOneCount()), nullptr);
    m_toMany.resize(size_t(entity->toManyCount()));
}

void Record::willChange()
{
    if (m_changed)
        return;
    m_changed = true;
    if (m_persisted && !m_saved)
        m_saved.reset(new Snapshot{m_values, m_toOne, m_deleted});
    m_context->noteChanged(this);
}

void Record::clearAttribute(int a)
{
    AttributeValue& v = m_values[size_t(a)];
    if (!v.present)
        return;
    willChange();
    v = AttributeValue();
}

void Record::setTextValue(int a, const QString& value)
{
    AttributeValue& v = m_values[size_t(a)];
    if (v.present && v.text == value)
        return;
    willChange();
    v.text = value;
    v.present = true;
}

double Record::decimalValue(int a) const
{
    const AttributeValue& v = m_values[size_t(a)];
    return v.present ? v.decimal : 0.0;
}

void Record::setDecimalValue(int a, double value)
{
    AttributeValue& v = m_values[size_t(a)];
    if (v.present && v.decimal == value)
        return;
    willChange();
    v.decimal = value;
    v.present = true;
}

qint64 Record::integerValue(int a) const
{
    const AttributeValue& v = m_values[size_t(a)];
    return v.present ? v.integer : 0;
}

void Record::setIntegerValue(int a, qint64 value)
{
    AttributeValue& v = m_values[size_t(a)];
    if (v.present && v.integer == value)
        return;
    willChange();
    v.integer = value;
    v.present = true;
}

QDateTime Record::dateValue(int a) const
{
    const AttributeValue& v = m_values[size_t(a)];
    return v.present ? QDateTime::fromSecsSinceEpoch(v.integer) : QDateTime();
}

void Record::setDateValue(int a, const QDateTime& value)
{
    if (!value.isValid()) {
        clearAttribute(a);
        return;
    }
    setIntegerValue(a, value.toSecsSinceEpoch());
}

Record* Record::toOneValue(int relationship) const
{
    const RelationshipDescription& r = m_entity->relationships()[relationship];
    Q_ASSERT(!r.toMany);
    return m_toOne[size_t(r.slot)];
}

const std::vector<Record*>& Record::toManyValue(int relationship) const
{
    const RelationshipDescription& r = m_entity->relationships()[relationship];
    Q_ASSERT(r.toMany);
    return m_toMany[size_t(r.slot)];
}

void Record::setToOneValue(int relationship, Record* target)
{
    const RelationshipDescription& r = m_entity->relationships()[relationship];
    Q_ASSERT(!r.toMany);
    Q_ASSERT(!target || target->entity().index() == r.destinationEntity);
    // A deleted record links to nothing, and nothing links to it: either would
    // leave the graph holding a record that the file no longer has.
    if (m_deleted || (target && target->isDeleted())) {
        qWarning("Ignored a link %s.%s involving a deleted record", qPrintable(m_entity->name()), qPrintable(r.name));
        return;
    }
    Record* old = m_toOne[size_t(r.slot)];
    if (old == target)
        return;
    willChange();
    if (old)
        unlinkInverse(r, old);
    m_toOne[size_t(r.slot)] = target;
    if (target)
        linkInverse(r, target);
}

void Record::addToManyValue(int relationship, Record* member)
{
    const RelationshipDescription& r = m_entity->relationships()[relationship];
    Q_ASSERT(r.toMany);
    member->setToOneValue(r.inverseIndex, this);
}

void Record::removeToManyValue(int relationship, Record* member)
{
    const RelationshipDescription& r = m_entity->relationships()[relationship];
    Q_ASSERT(r.toMany);
    if (member->toOneValue(r.inverseIndex) == this)
        member->setToOneValue(r.inverseIndex, nullptr);
}

// Makes `target` point back at this record on the inverse end.
void Record::linkInverse(const RelationshipDescription& r, Record* target)
{
    const RelationshipDescription& inv = target->entity().relationships()[r.inverseIndex];
    if (inv.toMany) {
        target->manySlot(inv.slot).push_back(this);
        return;
    }
    // One-to-one: whoever pointed at `target` before lets go of it.
    Record* previous = target->m_toOne[size_t(inv.slot)];
    if (previous == this)
        return;
    if (previous) {
        previous->willChange();
        previous->m_toOne[size_t(r.slot)] = nullptr;
    }
    target->willChange();
    target->m_toOne[size_t(inv.slot)] = this;
}

void Record::unlinkInverse(const RelationshipDescription& r, Record* target)
{
    const RelationshipDescription& inv = target->entity().relationships()[r.inverseIndex];
    if (inv.toMany) {
        std::vector<Record*>& members = target->manySlot(inv.slot);
        // Recently linked members sit at the back.
        auto it = std::find(members.rbegin(), members.rend(), this);
        if (it != members.rend())
            members.erase(std::next(it).base());
        return;
    }
    if (target->m_toOne[size_t(inv.slot)] == this) {
        target->willChange();
        target->m_toOne[size_t(inv.slot)] = nullptr;
    }
}

bool Record::hasValue(const QString& attribute) const
{
    int a = m_entity->attributeIndex(attribute);
    return a >= 0 && hasValue(a);
}

QVariant Record::valueForKey(const QString& key) const
{
    int a = m_entity->attributeIndex(key);
    if (a >= 0) {
        switch (m_entity->attributes()[a].type) {
        case AttributeType::Text: return textValue(a);
        case AttributeType::Date: return dateValue(a);
        case AttributeType::Flag: return flagValue(a);
        case AttributeType::Integer: return integerValue(a);
        case AttributeType::Decimal:
        case AttributeType::Number: return decimalValue(a);
        }
    }
    int r = m_entity->relationshipIndex(key);
    Q_ASSERT_X(r >= 0, "valueForKey", qPrintable(key));
    if (r < 0)
        return {};
    if (m_entity->relationships()[r].toMany)
        return QVariant::fromValue(QList<Record*>(toManyValue(r).begin(), toManyValue(r).end()));
    return QVariant::fromValue(toOneValue(r));
}

void Record::setValueForKey(const QString& key, const QVariant& value)
{
    int a = m_entity->attributeIndex(key);
    if (a >= 0) {
        if (!value.isValid()) {
            clearAttribute(a);
            return;
        }
        switch (m_entity->attributes()[a].type) {
        case AttributeType::Text: setTextValue(a, value.toString()); break;
        case AttributeType::Date: setDateValue(a, value.toDateTime()); break;
        case AttributeType::Flag: setFlagValue(a, value.toBool()); break;
        case AttributeType::Integer: setIntegerValue(a, value.toLongLong()); break;
        case AttributeType::Decimal:
        case AttributeType::Number: setDecimalValue(a, value.toDouble()); break;
        }
        return;
    }
    int r = m_entity->relationshipIndex(key);
    Q_ASSERT_X(r >= 0 && !m_entity->relationships()[r].toMany, "setValueForKey", qPrintable(key));
    if (r >= 0 && !m_entity->relationships()[r].toMany)
        setToOneValue(r, value.value<Record*>());
}
