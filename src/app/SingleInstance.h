#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

// One program per store. The first launch on a store takes a lock file beside
// it and listens on a local socket named from the store's real path; a later
// launch on the same store, through whatever symbolic links, finds the lock
// held, asks the first program to bring its window to the front and ends
// without opening the store once it answers that it did. A program that is
// ending answers no more: a launch meanwhile waits for it to let go of the
// store and opens it, or says that it is still closing. A lock whose program is gone (killed, crashed)
// claims nothing: it is taken over, or passed by when the folder or the disk
// will not let it go. The lock goes with this object, so a program that ends
// normally leaves none; what a launch killed while it took over a dead
// program's lock left beside it (".rmlock") goes with the next launch.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString& storePath, QObject* parent = nullptr);

    // True when this process may open the store: no running program holds it.
    // Where the lock cannot be taken (a read-only folder, a full disk) the
    // store's own open names the reason.
    bool claim();
    // Asks the program holding the store to show its window; true when it
    // answered that it did.
    bool activateRunning();

    enum class Wait { Claimed, Shown, StillHeld };
    // After claim() and activateRunning() failed: waits up to `ms` for the
    // program holding the store to end (Claimed: this process may open it)
    // or to show its window after all (Shown).
    Wait waitForStore(int ms);
    // The program is ending: later launches are no longer answered, and wait
    // for it to let go of the store.
    void stopAnswering();

signals:
    // Another launch on the same store asked for this program's window.
    void activationRequested();

private:
    bool tryLock();
    void removeStaleTakeoverLock();
    bool lockOwnerRuns() const;
    bool someoneListens() const;
    // Asks the running program to show its window; `reached`: whether it listens.
    bool askToShow(int connectMs, bool* reached);
    void listen();

    QLockFile m_lock;
    QString m_serverName;
    QLocalServer m_server;
    bool m_answering = true;
};
