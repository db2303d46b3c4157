#include "store/StoreSchema.h"

#include <sqlite3.h>

#include "store/Record.h"

namespace {

const char* columnType(AttributeType type)
{
    switch (type) {
    case AttributeType::Text: return "TEXT";
    case AttributeType::Decimal:
    case AttributeType::Number: return "REAL";
    case AttributeType::Date:
    case AttributeType::Flag:
    case AttributeType::Integer: return "INTEGER";
    }
    return "";
}

// The entity's columns with their types, in the order of its row.
QList<QPair<QString, QString>> typedColumns(const EntityDescription& entity)
{
    QList<QPair<QString, QString>> columns;
    for (const AttributeDescription& a : entity.attributes())
        columns.append({a.name, QString::fromLatin1(columnType(a.type))});
    for (const RelationshipDescription& r : entity.relationships())
        if (r.storesColumn)
            columns.append({r.name, QStringLiteral("INTEGER")});
    return columns;
}

} // namespace

QString StoreSchema::quoted(const QString& identifier)
{
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QStringList StoreSchema::columnNames(const EntityDescription& entity)
{
    QStringList names;
    for (const auto& column : typedColumns(entity))
        names << column.first;
    return names;
}

bool StoreSchema::missingParts(sqlite3* db, const ObjectModel& model, QStringList* statements)
{
    for (const EntityDescription& entity : model.entities()) {
        QStringList existing;
        sqlite3_stmt* info = nullptr;
        const QByteArray pragma = QStringLiteral("PRAGMA table_info(%1)").arg(quoted(entity.name())).toUtf8();
        if (sqlite3_prepare_v2(db, pragma.constData(), -1, &info, nullptr) != SQLITE_OK)
            return false;
        int rc;
        while ((rc = sqlite3_step(info)) == SQLITE_ROW)
            existing << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 1)));
        sqlite3_finalize(info);
        if (rc != SQLITE_DONE)
            return false;

        const QString table = quoted(entity.name());
        if (existing.isEmpty()) {
            QStringList definitions{QStringLiteral("\"id\" INTEGER PRIMARY KEY")};
            for (const auto& c : typedColumns(entity))
                definitions << quoted(c.first) + QLatin1Char(' ') + c.second;
            *statements << QStringLiteral("CREATE TABLE %1 (%2)").arg(table, definitions.join(QLatin1String(", ")));
            continue;
        }
        for (const auto& c : typedColumns(entity))
            if (!existing.contains(c.first))
                *statements << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, quoted(c.first), c.second);
    }
    return true;
}
