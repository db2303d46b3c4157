/*
 * Tells whether an edited record was deleted by asking the record anew on each call. The pointer
 * is not owned and must stay valid as long as this object is asked; a null one counts as existing.
 */
#include "screens/EditedRecord.h"

#include "kit/PromptPresenter.h"
#include "store/Record.h"

EditedRecord::EditedRecord(const Record* record, const QString& kind)
    : m_record(record)
    , m_kind(kind)
{
}

bool EditedRecord::isGone() const
{
    return m_record && m_record->isDeleted();
}

bool EditedRecord::stillExists() const
{
    if (!isGone())
        return true;
    PromptPresenter::alert(QStringLiteral("Note"), goneMessage(m_kind), nullptr, QStringLiteral("OK"));
    return false;
}

QString EditedRecord::goneMessage(const QString& kind)
{
    return QStringLiteral("This %1 no longer exists.").arg(kind);
}
