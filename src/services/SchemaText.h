#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The size of a SQLite store's schema, read from its file and its "-wal"
// without SQLite: SQLite parses the whole schema at a connection's first
// statement, whatever its size, so an uploaded store's is measured before
// any connection reads it. The bytes counted are those of the schema
// table's rows (each object's type, names and SQL text), as the store's own
// pages and its journal's last committed frames hold them.
namespace SchemaText {

// The schema's bytes, or more than `mostBytes` as soon as they pass it (the
// rest is not read); none when the files are no store this can read.
std::optional<qint64> bytesOf(const QString& storePath, qint64 mostBytes);

} // namespace SchemaText
