#pragma once

#include <QStringList>

#include "store/ObjectModel.h"

struct sqlite3;

// How the model lies in the file: one table per entity named as the entity, an
// integer key "id", one column per attribute and per to-one end that keeps its
// target's id, every identifier quoted.
namespace StoreSchema {

QString quoted(const QString& identifier);

// Column names of an entity in the order of its row: attributes, then the
// to-one relationships that keep their target's id.
QStringList columnNames(const EntityDescription& entity);

// The statements that add the tables and columns the file lacks; tables and
// columns the model does not know are left alone. False when the file's
// tables cannot be read.
bool missingParts(sqlite3* db, const ObjectModel& model, QStringList* statements);

// What the file holds that no version of this program makes: a trigger, a
// view, an index or a table of its own, a table of the model in another shape
// (a key other than an integer "id", a column of another type, a constraint,
// a default, a virtual table, a table without row ids), anything under a
// name SQLite keeps for itself ("sqlite_...") that SQLite did not make. Every table any
// model had is one of this model's: none was ever dropped. The first such
// part, described; empty when there is none. False when the file's schema
// cannot be read.
bool foreignPart(sqlite3* db, const ObjectModel& model, const QString& metadataTable, QString* found);

} // namespace StoreSchema
