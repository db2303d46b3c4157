#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QThread>

#include <chrono>

namespace {

const QByteArray kActivate = QByteArrayLiteral("activate\n");
constexpr int kWaitMs = 2000;

// Socket names are short, so the path is named by its hash; one user's
// programs share the socket folder, so the user's name is part of it.
QString serverNameFor(const QString& storePath)
{
    const QByteArray hash = QCryptographicHash::hash(QDir::cleanPath(QDir(storePath).absolutePath()).toUtf8(),
                                                     QCryptographicHash::Sha256);
    return QStringLiteral("zentrova-%1-%2").arg(qEnvironmentVariable("USER"), QString::fromLatin1(hash.toHex().left(24)));
}

} // namespace

SingleInstance::SingleInstance(const QString& storePath, QObject* parent)
    : QObject(parent)
    , m_lock(storePath + QStringLiteral(".lock"))
    , m_serverName(serverNameFor(storePath))
{
    // Held for as long as the program runs, however long: only a lock whose
    // program is gone is stale.
    m_lock.setStaleLockTime(std::chrono::milliseconds::zero());
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        // A request's socket stays with the server: launches are few.
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->canReadLine() && socket->readLine() == kActivate)
                    emit activationRequested();
            });
        }
    });
}

bool SingleInstance::claim()
{
    if (!m_lock.tryLock(0) && m_lock.error() == QLockFile::LockFailedError)
        return false;
    // The lock is ours: a socket left by a killed program is no one's.
    if (!m_server.listen(m_serverName)) {
        QLocalServer::removeServer(m_serverName);
        m_server.listen(m_serverName);
    }
    return true;
}

bool SingleInstance::activateRunning()
{
    // The running program listens right after it took the lock: give it a moment.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(kWaitMs / 20)) {
            socket.write(kActivate);
            const bool sent = socket.waitForBytesWritten(kWaitMs);
            socket.disconnectFromServer();
            return sent;
        }
        QThread::msleep(kWaitMs / 20);
    }
    return false;
}
