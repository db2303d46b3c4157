#pragma once

#include <QFile>
#include <sqlite3.h>

#include <memory>

#include "TempDocuments.h"
#include "model/ZentrovaModel.h"
#include "store/Context.h"

// A context on a fresh store file in the test's documents folder. Tests build
// their records directly, with no action around them.
class ModelTest : public TempDocumentsTest
{
protected:
    QString storePath() const { return documentsFile(QStringLiteral("Zentrova1.0.0.sqlite")); }

    std::unique_ptr<Context> openStore()
    {
        auto context = std::make_unique<Context>(ZentrovaModel::shared());
        StoreError error;
        EXPECT_TRUE(context->open(storePath(), &error)) << error.message.toStdString() << " " << error.detail.toStdString();
        context->allowChangesOutsideScope(true);
        return context;
    }

    // Runs SQL on the file through a connection of its own.
    static void execSql(const QString& path, const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
    }

    static QByteArray fileBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void saveOrFail(Context& context)
    {
        StoreError error;
        ASSERT_TRUE(context.save(&error)) << error.message.toStdString() << " " << error.detail.toStdString();
    }
};
