#pragma once

#include <QSet>
#include <QString>

#include <functional>
#include <vector>

class Record;

// What one save or one rollback changed, as the context announces it. After a
// rollback, records inserted since the last save are announced as deleted,
// deleted ones that came back as inserted, and the others as updated.
struct ContextChanges
{
    enum class Cause { Save, Rollback };

    Cause cause = Cause::Save;
    QSet<QString> entities; // names of the entities with any change
    std::vector<Record*> inserted;
    std::vector<Record*> updated;
    std::vector<Record*> deleted;

    bool isEmpty() const { return inserted.empty() && updated.empty() && deleted.empty(); }
    bool touches(const QString& entityName) const { return entities.contains(entityName); }
    template <class T>
    bool touches() const { return touches(QString::fromLatin1(T::kEntityName)); }
};

using ChangeObserver = std::function<void(const ContextChanges&)>;
