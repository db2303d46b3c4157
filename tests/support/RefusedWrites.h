#pragma once

#include <QString>

struct sqlite3;

// Makes every new row of `entity` in the store file fail to be written, as a
// full disk would, through a connection of its own; `refuse` false lifts it.
void refuseNewRows(const QString& storePath, const QString& entity, bool refuse);
inline void refuseNewTransactions(const QString& storePath, bool refuse)
{
    refuseNewRows(storePath, QStringLiteral("Transaction"), refuse);
}

// Another program holding the store's write lock for as long as this lives:
// every save meanwhile fails with "database is locked".
class WriteLockHeldElsewhere
{
public:
    explicit WriteLockHeldElsewhere(const QString& storePath);
    ~WriteLockHeldElsewhere();
    WriteLockHeldElsewhere(const WriteLockHeldElsewhere&) = delete;
    WriteLockHeldElsewhere& operator=(const WriteLockHeldElsewhere&) = delete;

private:
    sqlite3* m_db = nullptr;
};
