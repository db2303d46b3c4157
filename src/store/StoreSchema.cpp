#include "store/StoreSchema.h"

#include <QHash>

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

// A table as this program writes it: CREATE TABLE, quoted names, the three
// column types, one PRIMARY KEY, and columns added later by ALTER TABLE.
// Anything else (a constraint, a default, a collation, WITHOUT ROWID,
// STRICT, a virtual table) is another program's.
bool isPlainTable(const QString& sql)
{
    static const QStringList words{QStringLiteral("CREATE"), QStringLiteral("TABLE"), QStringLiteral("INTEGER"),
                                   QStringLiteral("TEXT"), QStringLiteral("REAL"), QStringLiteral("PRIMARY"),
                                   QStringLiteral("KEY")};
    if (!sql.startsWith(QLatin1String("CREATE TABLE ")))
        return false;
    QString word;
    for (qsizetype i = 0; i <= sql.size(); ++i) {
        const QChar c = i < sql.size() ? sql.at(i) : QChar(u' ');
        if (c.isLetterOrNumber() || c == u'_') {
            word += c;
            continue;
        }
        if (!word.isEmpty() && !words.contains(word.toUpper()))
            return false;
        word.clear();
        if (c == u'"') { // a quoted name, "" inside it standing for one quote
            for (++i; i < sql.size(); ++i) {
                if (sql.at(i) == u'"' && !(i + 1 < sql.size() && sql.at(i + 1) == u'"'))
                    break;
                if (sql.at(i) == u'"')
                    ++i;
            }
            if (i >= sql.size())
                return false;
        } else if (!c.isSpace() && c != u'(' && c != u')' && c != u',') {
            return false;
        }
    }
    return true;
}

struct Column
{
    QString type;
    bool key = false;
};

// The columns of a table by name; false when they cannot be read.
bool columnsOf(sqlite3* db, const QString& table, QHash<QString, Column>* columns)
{
    sqlite3_stmt* info = nullptr;
    const QByteArray pragma = QStringLiteral("PRAGMA table_xinfo(%1)").arg(StoreSchema::quoted(table)).toUtf8();
    if (sqlite3_prepare_v2(db, pragma.constData(), -1, &info, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
        const auto text = [info](int column) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, column)));
        };
        // A hidden or generated column is never this program's.
        const QString type = sqlite3_column_int(info, 6) == 0 ? text(2).toUpper() : QStringLiteral("GENERATED");
        columns->insert(text(1), {type, sqlite3_column_int(info, 5) != 0});
    }
    sqlite3_finalize(info);
    return rc == SQLITE_DONE;
}

// What is amiss with a table of the model, or with the metadata table; empty
// when it is as this program makes it.
QString shapeOf(sqlite3* db, const QString& table, const QString& sql, const QList<QPair<QString, QString>>& expected,
                const QString& keyColumn, const QString& keyType, bool* readable)
{
    QHash<QString, Column> columns;
    *readable = columnsOf(db, table, &columns);
    if (!*readable)
        return QString();
    if (!isPlainTable(sql))
        return QStringLiteral("the table %1 is not made as Zentrova makes its tables").arg(table);
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        if (it.value().key != (it.key() == keyColumn))
            return QStringLiteral("the table %1 is keyed otherwise than by %2").arg(table, keyColumn);
    }
    if (!columns.contains(keyColumn) || columns.value(keyColumn).type != keyType)
        return QStringLiteral("the table %1 has no %2 key %3").arg(table, keyType, keyColumn);
    for (const auto& c : expected) {
        if (columns.contains(c.first) && columns.value(c.first).type != c.second)
            return QStringLiteral("the column %1 of the table %2 is not of the type %3").arg(c.first, table, c.second);
    }
    return QString();
}

// What SQLite makes on its own, under the names it keeps for itself: the
// index of a PRIMARY KEY that is not the row id (no statement of its own),
// and the tables of AUTOINCREMENT and ANALYZE, made by these statements.
bool isSqlitesOwn(const QString& type, const QString& name, const QString& sql, bool noSql)
{
    if (type == QLatin1String("index"))
        return noSql && name.startsWith(QLatin1String("sqlite_autoindex_"));
    static const QHash<QString, QString> tables{
        {QStringLiteral("sqlite_sequence"), QStringLiteral("CREATE TABLE sqlite_sequence(name,seq)")},
        {QStringLiteral("sqlite_stat1"), QStringLiteral("CREATE TABLE sqlite_stat1(tbl,idx,stat)")},
        {QStringLiteral("sqlite_stat4"), QStringLiteral("CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample)")},
    };
    return type == QLatin1String("table") && !noSql && tables.value(name) == sql && !sql.isEmpty();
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

bool StoreSchema::foreignPart(sqlite3* db, const ObjectModel& model, const QString& metadataTable, QString* found)
{
    found->clear();
    sqlite3_stmt* schema = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_master ORDER BY rowid", -1, &schema, nullptr) != SQLITE_OK)
        return false;
    const auto text = [&schema](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(schema, column)));
    };
    bool readable = true;
    int rc = SQLITE_DONE;
    while (found->isEmpty() && readable && (rc = sqlite3_step(schema)) == SQLITE_ROW) {
        const QString type = text(0);
        const QString name = text(1);
        const bool noSql = sqlite3_column_type(schema, 2) == SQLITE_NULL;
        if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) {
            // SQLite keeps these names for itself, but a file can be written
            // past that: only what SQLite itself makes, exactly as it makes it, passes.
            if (!isSqlitesOwn(type, name, noSql ? QString() : text(2), noSql))
                *found = QStringLiteral("a %1 %2 that SQLite itself did not make").arg(type, name);
            continue;
        }
        if (type != QLatin1String("table") || noSql) {
            *found = QStringLiteral("a %1 %2, which Zentrova never makes").arg(type, name);
            continue;
        }
        if (name == metadataTable) {
            *found = shapeOf(db, name, text(2), {{QStringLiteral("value"), QStringLiteral("TEXT")}},
                             QStringLiteral("key"), QStringLiteral("TEXT"), &readable);
            continue;
        }
        const EntityDescription* entity = model.entity(name);
        if (!entity) {
            *found = QStringLiteral("a table %1, which no version of Zentrova makes").arg(name);
            continue;
        }
        *found = shapeOf(db, name, text(2), typedColumns(*entity), QStringLiteral("id"), QStringLiteral("INTEGER"),
                         &readable);
    }
    sqlite3_finalize(schema);
    return readable && (!found->isEmpty() || rc == SQLITE_DONE);
}
