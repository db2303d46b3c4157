#pragma once

#include <QString>

// The words a store failure is reported in, chosen from SQLite's result code so
// that the user reads the real reason: a read-only file or folder, a full disk,
// a lock held by another program, a file of another kind.
namespace StoreFailures {

// The message for an extended SQLite result code; `otherwise` (with %1 for the
// path) when the code names no reason of its own.
QString forCode(int extendedCode, const QString& path, const QString& otherwise);

QString readOnlyFile(const QString& path);

// When a plain file stands where the store's folder or one of the folders
// above it should be, so that the folder can never be made: the message
// naming that file. Empty otherwise.
QString fileInPlaceOfFolder(const QString& storePath);

// True when the code says the disk has no room: for the store's pages, or for
// the shared index SQLite keeps beside a write-ahead store.
bool meansNoSpace(int extendedCode);
// True when a message of forCode() says the disk has no room.
bool saysNoSpace(const QString& message);

} // namespace StoreFailures
