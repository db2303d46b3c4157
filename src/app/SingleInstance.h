#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

// One program per store. The first launch on a store takes a lock file beside
// it and listens on a local socket named from the store's real path; a later
// launch on the same store, through whatever symbolic links, finds the lock
// held, asks the first program to bring its window to the front and ends
// without opening the store. A lock whose program is gone (killed, crashed)
// claims nothing: it is taken over, or passed by when the folder or the disk
// will not let it go. The lock goes with this object, so a program that ends
// normally leaves none.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString& storePath, QObject* parent = nullptr);

    // True when this process may open the store: no running program holds it.
    // Where the lock cannot be taken (a read-only folder, a full disk) the
    // store's own open names the reason.
    bool claim();
    // Asks the program holding the store to show its window; true when it took the request.
    bool activateRunning();

signals:
    // Another launch on the same store asked for this program's window.
    void activationRequested();

private:
    bool tryLock();
    bool lockOwnerRuns() const;
    bool someoneListens() const;
    void listen();

    QLockFile m_lock;
    QString m_serverName;
    QLocalServer m_server;
};
