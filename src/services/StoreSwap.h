#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Puts a new store file in the place of the live one, whose context is
// closed, keeps the old files as "<name>.pre-restore", and adds the photos
// that came with the new store. The store and its photos are one swap: the
// program may die at any moment of it, and the next launch (recover()) turns
// what it left back into one whole store with its photos, the old store with
// its own or the new one with all of its own, never none and never a mix.
//
// The steps, in order:
//   1. kept files of an earlier swap are removed;
//   2. the marker "<store>.swapping" is written and flushed to disk;
//   3. the folder of photos to add is moved beside the store
//      ("<store>.restore-photos"), where the swap finds them after a crash;
//   4. the live "-wal", "-shm" and store are renamed to their kept names;
//   5. the new store is renamed into the live store's place;
//   6. the photos are moved into the documents folder one by one (a photo
//      whose name is taken stays as it is), and their folder removed;
//   7. the mark "<store>.restored" is written, and the marker removed.
// With the marker there, a live store beside a kept one means step 5 was done
// and the swap is finished, photos included; anything else is undone, and
// the photos that were to come are removed with their folder.
//
// The mark stays until a launch has finished on the restored store, and
// counts the launches that began on it: a launch that cannot open it, or
// that finds a launch before it began and never finished (killed while it
// loaded: out of memory, power, kill -9), brings the kept store back
// (undoRestore()) and leaves a note of why ("<store>.restore-undone") for
// every launch to show until the user has read it.
class StoreSwap
{
public:
    enum class Step {
        KeptFilesRemoved,
        MarkerWritten,
        WalSetAside,
        ShmSetAside,
        StoreSetAside,
        PhotosStaged,
        NewStoreMovedIn,
        PhotoMovedIn, // after each photo
        PhotosMovedIn,
        MarkerRemoved
    };

    explicit StoreSwap(const QString& storePath);

    // `newPhotos`, when given, is a folder of photos named as in the
    // documents folder, on the store's disk, that the swap adds. False, with
    // the reason, when a step failed: the live files are then back in place,
    // the new store where it was and no photo added.
    bool swapIn(const QString& newStore, const QString& newPhotos = QString());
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
    // Why the last launch undid a restore, until the user has read it; empty
    // when none did.
    static QString undoneNote(const QString& storePath);
    static bool writeUndoneNote(const QString& storePath, const QString& why);
    static void undoneNoteRead(const QString& storePath);

    // Renames a file over any file of the new name, in one step.
    static bool moveFile(const QString& from, const QString& to);
    // Makes a file the user's alone (mode 0600), however it was made.
    static void makePrivate(const QString& path);
    // Flushes a file that is to be swapped in to the disk, so that the swap
    // itself has little left to wait for.
    static void flushToDisk(const QString& path);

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
