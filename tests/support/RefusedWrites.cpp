/*
 * Makes writes to a store fail from a separate SQLite connection, by a trigger or by a held lock.
 */
#include "RefusedWrites.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

void refuseNewRows(const QString& storePath, const QString& entity, bool refuse)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storePath.toUtf8().constData(), &db), SQLITE_OK);
    const QString trigger = QStringLiteral("\"refuse%1\"").arg(entity);
    // The trigger is kept in the database file, so it outlasts this connection until dropped.
    // Refusing twice, or lifting what was not refused, fails the check below.
    const QString sql = refuse ? QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON \"%2\" "
                                                "BEGIN SELECT RAISE(ABORT, 'disk full'); END;")
                                     .arg(trigger, entity)
                               : QStringLiteral("DROP TRIGGER %1;").arg(trigger);
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

WriteLockHeldElsewhere::WriteLockHeldElsewhere(const QString& storePath)
{
    EXPECT_EQ(sqlite3_open(storePath.toUtf8().constData(), &m_db), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would not until its first write.
    EXPECT_EQ(sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(m_db);
}

WriteLockHeldElsewhere::~WriteLockHeldElsewhere()
{
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_db);
}
