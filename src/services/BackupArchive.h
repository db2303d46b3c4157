#pragma once

#include <QString>

#include <functional>

class Context;

// The backup archive "ZentrovaBak.zip": every file of the documents folder at
// the archive's root under its name followed by ".p", deflated, without a
// password. The store is taken through SQLite's backup API, so the archive
// holds one consistent store, as last saved, with its journal folded in; the
// store's own "-wal", "-shm" and lock file, the old store a restore kept
// (with its companions), the archive itself, folders and links stay out. The
// archive and its working files are the user's alone (mode 0600).
class BackupArchive
{
public:
    static constexpr const char* kArchiveName = "ZentrovaBak.zip";
    static constexpr const char* kEntrySuffix = ".p";

    // Asked between the pieces of a build: true gives it up.
    using Cancelled = std::function<bool()>;

    // The archive's path in the documents folder of the context's store.
    static QString archivePath(const Context& context);
    static QString archivePath(const QString& storePath);

    // Rebuilds the archive from the live data: written beside, then moved over
    // the last one, so a download never sees half an archive. False (the last
    // archive left as it was, or none) when it cannot be written.
    static bool rebuild(Context& context, QString* error = nullptr);
    // The same on any thread, for the store file at `storePath`, read through
    // a connection of its own. Only one build of a folder runs at a time.
    static bool rebuild(const QString& storePath, QString* error = nullptr, const Cancelled& cancelled = {});
};
