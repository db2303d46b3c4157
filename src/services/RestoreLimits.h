#pragma once

#include <QtGlobal>

#include <chrono>

// Every limit of a restore from a backup archive, in one place: what an
// archive may unpack to, the room it leaves on the disk, what its store may
// cost a launch, and what reading its newest date may cost before the person
// is asked. Tests make them small.
struct RestoreLimits
{
    // Entries of one archive.
    int maxEntries = 100000;
    // The bytes every entry of an archive unpacks to, together.
    qint64 maxUnpackedBytes = qint64(8) << 30;
    // The bytes one entry unpacks to: the largest size a zip declares without
    // its 64-bit fields, which the zip reader in use does not follow when it
    // reads; a larger entry is refused by its declared size, before anything
    // of it is written.
    qint64 maxEntryBytes = 0xfffffffe;
    // Free space left on the disk, beyond what is written, so that the
    // store's own saves go on meanwhile: by a restore, by an upload while it
    // is received and by the copy its date is read from.
    qint64 freeSpaceReserve = qint64(256) << 20;
    // The memory the store's load may take at most, estimated before it is
    // loaded from every table the store holds, SQLite's own included; a
    // ledger of 100,000 transactions takes a few tens of MB.
    qint64 mostLoadBytes = qint64(1) << 30;
    // No row of a store this program writes comes near this: its longest
    // texts are memos of 5,000 characters and names of 100.
    qint64 longestRowBytes = qint64(1) << 20;
    // The text of a store's schema, measured before SQLite parses it (which
    // it does whole, at a connection's first statement): the program's own
    // takes a few KB.
    qint64 mostSchemaBytes = 256 * 1024;
    // Reading the newest date of an uploaded archive's store, before the
    // person is asked: the store and its journal as they are declared, and
    // the time the whole reading may take. Past either, the date is not read.
    qint64 mostDateReadBytes = qint64(8) << 20;
    std::chrono::milliseconds dateReadTime{500};
};
