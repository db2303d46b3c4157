#pragma once

#include <QtGlobal>

// Every limit of a restore from a backup archive, in one place: what an
// archive may unpack to, the room it leaves on the disk, and what its store
// may cost a launch. Tests make them small.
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
    // Free space a restore leaves on the disk, beyond what it writes, so
    // that the store's own saves go on meanwhile; as much as an upload leaves.
    qint64 freeSpaceReserve = qint64(256) << 20;
    // The memory the store's load may take at most, estimated before it is
    // loaded from every table the store holds, SQLite's own included; a
    // ledger of 100,000 transactions takes a few tens of MB.
    qint64 mostLoadBytes = qint64(1) << 30;
    // No row of a store this program writes comes near this: its longest
    // texts are memos of 5,000 characters and names of 100.
    qint64 longestRowBytes = qint64(1) << 20;
};
