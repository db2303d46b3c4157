/*
 * Reads and changes a record's values and links, which lie in a raw block right behind the object,
 * laid out by its entity. A setter first asks acceptsChange, then returns if nothing would differ,
 * then calls willChange, and only then writes, because willChange copies the block as it still is.
 * Links are set from the to-one end, and linkInverse and unlinkInverse keep the other end in step.
 * The calls by name pick the typed call from the entity's description.
 */
#include "store/Record.h"

#include "store/Context.h"

#include <cstring>
#include <new>

// With 8-byte pointers the vtable pointer and four 8-byte fields take 40 bytes, the ordinal 4 and
// the three flags 3: 47, padded to 48. One more flag fits, one more pointer does not.
static_assert(sizeof(Record) <= 48, "every record of a ledger has its object: it stays small");

Record::~Record()
{
    if (!m_entity)
        return; // never attached: no values to end
    // The lists were constructed in raw memory, so nothing else ends them; the entity and the
    // block must both still exist here.
    std::destroy_n(lists(), m_entity->toManyCount());
}

void Record::attach(Context* context, const EntityDescription* entity, qint64 id, quint32 ordinal)
{
    m_context = context;
    // Must be set before block() is called, which takes the object's size from the entity.
    m_entity = entity;
    m_id = id;
    m_ordinal = ordinal;
    const RecordLayout& l = entity->layout();
    std::memset(block(), 0, size_t(l.toManyOffset)); // no values, numbers 0, no links, empty texts
    std::uninitialized_value_construct_n(lists(), entity->toManyCount());
}

std::unique_ptr<Record::Snapshot> Record::snapshot() const
{
    const RecordLayout& l = m_entity->layout();
    auto saved = std::make_unique<Snapshot>();
    saved->plain = std::make_unique_for_overwrite<std::byte[]>(size_t(l.toManyOffset));
    // A byte copy is enough: this part holds only presence bits, numbers, text references and
    // plain pointers, and the context keeps every text for its life, so a copied reference stays
    // good.
    std::memcpy(saved->plain.get(), block(), size_t(l.toManyOffset));
    saved->deleted = m_deleted;
    return saved;
}

// Values and to-one links only: the to-many ends are derived from the to-one
// ends of every record once all are restored.
void Record::restore(Snapshot& saved)
{
    std::memcpy(block(), saved.plain.get(), size_t(m_entity->layout().toManyOffset));
    m_deleted = saved.deleted;
}

void Record::willChange()
{
    // Asked before the early return below, so a repeated change outside a unit of work is noted
    // too.
    if (!m_context->isInUnitOfWork())
        m_context->noteChangeOutsideScope(*this);
    if (m_changed)
        return;
    m_changed = true;
    // A record with no row in the file has no saved state to go back to. A snapshot already taken
    // is kept: a number going from 5 to 7 to 9 leaves 5 in it.
    if (m_persisted && !m_saved)
        m_saved = snapshot();
    m_context->noteChanged(this);
}

bool Record::acceptsChange()
{
    if (!m_deleted)
        return true;
    m_context->noteChangeToDeleted(*this);
    return false;
}

void Record::clearAttribute(int a)
{
    if (!acceptsChange() || !hasValue(a))
        return;
    willChange();
    setPresent(a, false);
    // text() reads the slot without checking presence, so a reference left here would still show.
    if (m_entity->attributes()[a].type == AttributeType::Text)
        textSlot(a) = 0;
    else
        number(a).integer = 0;
}

const QString& Record::text(int a) const
{
    static const QString empty;
    const TextRef kept = textSlot(a);
    return kept ? m_context->m_texts.at(kept) : empty;
}

void Record::setTextValue(int a, const QString& value)
{
    if (!acceptsChange())
        return;
    // Absent and empty both read as an empty text, so presence counts too: storing an empty text
    // where there was none is a change.
    if (hasValue(a) && text(a) == value)
        return;
    willChange();
    textSlot(a) = m_context->m_texts.keep(value);
    setPresent(a, true);
}

double Record::decimalValue(int a) const
{
    return hasValue(a) ? number(a).decimal : 0.0;
}

void Record::setDecimalValue(int a, double value)
{
    if (!acceptsChange())
        return;
    if (hasValue(a) && number(a).decimal == value)
        return;
    willChange();
    number(a).decimal = value;
    setPresent(a, true);
}

qint64 Record::integerValue(int a) const
{
    return hasValue(a) ? number(a).integer : 0;
}

void Record::setIntegerValue(int a, qint64 value)
{
    if (!acceptsChange())
        return;
    if (hasValue(a) && number(a).integer == value)
        return;
    willChange();
    number(a).integer = value;
    setPresent(a, true);
}

QDateTime Record::dateValue(int a) const
{
    return hasValue(a) ? QDateTime::fromSecsSinceEpoch(number(a).integer) : QDateTime();
}

void Record::setDateValue(int a, const QDateTime& value)
{
    if (!value.isValid()) {
        clearAttribute(a);
        return;
    }
    // Whole seconds only: moving a date from 12:00:05.200 to 12:00:05.900 stores the same number
    // and counts as no change.
    setIntegerValue(a, value.toSecsSinceEpoch());
}

Record* Record::toOneValue(int relationship) const
{
    const RelationshipDescription& r = m_entity->relationships()[relationship];
    Q_ASSERT(!r.toMany);
    return oneSlot(r.slot);
}

// A list never made reads as one shared empty list, so a reference taken then does not show
// members added later.
const std::vector<Record*>& Record::toManyValue(int relationship) const
{
    const RelationshipDescription& r = m_entity->relationships()[relationship];
    Q_ASSERT(r.toMany);
    return manySlot(r.slot);
}

void Record::setToOneValue(int relationship, Record* target)
{
    const RelationshipDescription& r = m_entity->relationships()[relationship];
    Q_ASSERT(!r.toMany);
    Q_ASSERT(!target || target->entity().index() == r.destinationEntity);
    // A deleted record links to nothing, and nothing links to it: either would
    // leave the graph holding a record that the file no longer has.
    if (!acceptsChange() || (target && !target->acceptsChange()))
        return;
    Record* old = oneSlot(r.slot);
    // This also keeps a member from standing twice in a list, since linkInverse appends without
    // looking.
    if (old == target)
        return;
    willChange();
    if (old)
        unlinkInverse(r, old);
    oneSlot(r.slot) = target;
    if (target)
        linkInverse(r, target);
}

void Record::addToManyValue(int relationship, Record* member)
{
    const RelationshipDescription& r = m_entity->relationships()[relationship];
    Q_ASSERT(r.toMany);
    // The member moves here from any list it was in. A deleted owner is refused in that call, as
    // its target.
    member->setToOneValue(r.inverseIndex, this);
}

void Record::removeToManyValue(int relationship, Record* member)
{
    const RelationshipDescription& r = m_entity->relationships()[relationship];
    Q_ASSERT(r.toMany);
    // Checked here because the call below passes a null target and would ask only the member.
    if (!acceptsChange())
        return;
    if (member->toOneValue(r.inverseIndex) == this)
        member->setToOneValue(r.inverseIndex, nullptr);
}

// Makes `target` point back at this record on the inverse end.
void Record::linkInverse(const RelationshipDescription& r, Record* target)
{
    const RelationshipDescription& inv = target->entity().relationships()[r.inverseIndex];
    // The owner of the list is not marked as changed: the list is derived from the to-one ends,
    // and no snapshot holds it.
    if (inv.toMany) {
        target->editableManySlot(inv.slot).push_back(this);
        return;
    }
    // One-to-one: whoever pointed at `target` before lets go of it.
    Record* previous = target->oneSlot(inv.slot);
    if (previous == this)
        return;
    // With A tied to X and B to Y, setting A's link to Y first clears X's link, then B's, and
    // points Y at A: all four records change. `previous` is of this record's entity, so r.slot is
    // its slot as well.
    if (previous) {
        previous->willChange();
        previous->oneSlot(r.slot) = nullptr;
    }
    target->willChange();
    target->oneSlot(inv.slot) = this;
}

void Record::unlinkInverse(const RelationshipDescription& r, Record* target)
{
    const RelationshipDescription& inv = target->entity().relationships()[r.inverseIndex];
    if (inv.toMany) {
        const std::unique_ptr<Members>& members = target->listSlot(inv.slot);
        if (!members)
            return;
        // Recently linked members sit at the back.
        auto it = std::find(members->rbegin(), members->rend(), this);
        // The base of a reverse iterator lies one past its element: for B in A, B, C, it.base() is
        // at C, and one step further gives B itself.
        if (it != members->rend())
            members->erase(std::next(it).base());
        return;
    }
    if (target->oneSlot(inv.slot) == this) {
        target->willChange();
        target->oneSlot(inv.slot) = nullptr;
    }
}

bool Record::hasValue(const QString& attribute) const
{
    int a = m_entity->attributeIndex(attribute);
    return a >= 0 && hasValue(a);
}

QVariant Record::valueForKey(const QString& key) const
{
    // Attributes are looked up first. An absent one still gives a valid QVariant, such as 0 or an
    // empty text; hasValue tells it from a stored one.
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
    // The list is copied, so the caller may change the relationship while going through it.
    if (m_entity->relationships()[r].toMany)
        return QVariant::fromValue(QList<Record*>(toManyValue(r).begin(), toManyValue(r).end()));
    return QVariant::fromValue(toOneValue(r));
}

void Record::setValueForKey(const QString& key, const QVariant& value)
{
    int a = m_entity->attributeIndex(key);
    if (a >= 0) {
        // Only an invalid QVariant clears the attribute; a 0 or an empty text is stored as a
        // present value.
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
    // An invalid value gives a null pointer and so unlinks. Without asserts, an unknown name or a
    // to-many relationship changes nothing.
    if (r >= 0 && !m_entity->relationships()[r].toMany)
        setToOneValue(r, value.value<Record*>());
}
