#include "RefusedWrites.h"

#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

void refuseNewTransactions(const QString& storePath, bool refuse)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storePath.toUtf8().constData(), &db), SQLITE_OK);
    const char* sql = refuse ? "CREATE TRIGGER refuse BEFORE INSERT ON \"Transaction\" "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"
                             : "DROP TRIGGER refuse;";
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}
