#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Puts a new store file in the place of the live one, whose context is
// closed, and keeps the old files as "<name>.pre-restore". The program may
// die at any moment of it: the next launch (recover()) turns what it left
// back into one whole store, the old one or the new one, never none.
//
// The steps, in order:
//   1. kept files of an earlier swap are removed;
//   2. the marker "<store>.swapping" is written and flushed to disk;
//   3. the live "-wal", "-shm" and store are renamed to their kept names;
//   4. the new store is renamed into the live store's place;
//   5. the mark "<store>.restored" is written, and the marker removed.
// With the marker there, a live store beside a kept one means step 4 was done
// and the swap is finished; anything else is undone.
//
// The mark stays until a launch has finished on the restored store, and
// counts the launches that began on it: a launch that cannot open it, or
// that finds a launch before it began and never finished (killed while it
// loaded: out of memory, power, kill -9), brings the kept store back
// (undoRestore()).
class StoreSwap
{
public:
    enum class Step {
        KeptFilesRemoved,
        MarkerWritten,
        WalSetAside,
        ShmSetAside,
        StoreSetAside,
        NewStoreMovedIn,
        MarkerRemoved
    };

    explicit StoreSwap(const QString& storePath);

    // False, with the reason, when a step failed: the live files are then
    // back in place and the new store where it was.
    bool swapIn(const QString& newStore);
    QString reason() const { return m_reason; }

    // At launch, before the store opens: finishes or undoes a swap that did
    // not end, and brings the kept store back when no live one is beside it,
    // so that no new, empty store is made while the user's data waits.
    static void recover(const QString& storePath);

    // A restore put the live store in place and no launch has finished on it yet.
    static bool isUnopenedRestore(const QString& storePath);
    // The launches that began on the restored store and did not finish.
    static int launchesBegunOnRestore(const QString& storePath);
    // Counts a launch that begins on the restored store, on the disk before
    // the store is read; false when the count cannot be written.
    static bool launchBegins(const QString& storePath);
    // A launch finished on the restored store: it is the user's store from now on.
    static void restoreOpened(const QString& storePath);
    // Puts the restored store, which a launch could not open, aside as
    // "<store>.restore-refused" and brings the kept store back in its place.
    // A launch that dies on the way finds the kept store through recover().
    // False when the kept store could not be brought back.
    static bool undoRestore(const QString& storePath);
    static QString refusedPath(const QString& storePath);

    // Renames a file over any file of the new name, in one step.
    static bool moveFile(const QString& from, const QString& to);
    // Makes a file the user's alone (mode 0600), however it was made.
    static void makePrivate(const QString& path);

    // The names of the files a swap keeps or writes beside the store named
    // `storeName`, SQLite's companions of the kept store among them.
    static QStringList ownFileNames(const QString& storeName);
    static QString keptPath(const QString& path);

    // Called after each step; false ends the swap there, as the program dying
    // would (tests).
    std::function<bool(Step)> afterStep = [](Step) { return true; };

private:
    bool fail(const QString& reason);

    QString m_store;
    QString m_reason;
};
