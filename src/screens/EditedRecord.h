#pragma once

#include <QString>

class Record;

// The record an editor changes (none while it adds one) and the word that
// names its kind to the user ("transaction", "account", ...).
//
// A record deleted while its editor was open (from another tab or panel, or
// with its category) stays deleted: no editor stores it again as a new one.
// Every editor's Save asks first, and closes without saving when told no:
//
//     if (!form.edited().stillExists()) { close(); return; }
class EditedRecord
{
public:
    EditedRecord() = default;
    EditedRecord(const Record* record, const QString& kind);

    // The record was deleted since the editor took it.
    bool isGone() const;
    // True while the record exists (or none is edited yet); otherwise says
    // "This <kind> no longer exists." as the "Note" alert and answers false.
    bool stillExists() const;

    static QString goneMessage(const QString& kind);

private:
    const Record* m_record = nullptr;
    QString m_kind;
};
