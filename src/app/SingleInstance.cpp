#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/stat.h>

namespace {

const QByteArray kActivate = QByteArrayLiteral("activate\n");
const QByteArray kShown = QByteArrayLiteral("shown\n");
constexpr int kWaitMs = 2000;
// A lock file whose owner cannot be read yet is being written by a launch
// that started a moment ago; one that stays unreadable was left half made.
constexpr qint64 kUnreadableLockSecs = 10;

// The store's path with every symbolic link resolved, so that two launches
// that reach one folder by different paths meet.
QString realPathOf(const QString& storePath)
{
    const QFileInfo store(QDir::cleanPath(QDir(storePath).absolutePath()));
    const QString folder = QFileInfo(store.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? store.absoluteFilePath() : QDir(folder).filePath(store.fileName());
}

// Socket names are short, so the path is named by its hash; one user's
// programs share the socket folder, so the user's name is part of it.
QString serverNameFor(const QString& storePath)
{
    const QByteArray hash = QCryptographicHash::hash(realPathOf(storePath).toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("zentrova-%1-%2").arg(qEnvironmentVariable("USER"), QString::fromLatin1(hash.toHex().left(24)));
}

// Whether the process `pid` is alive and still the program named `app` (a
// process number is handed out again once its program has ended).
bool processRuns(qint64 pid, const QString& app)
{
    if (pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno != EPERM))
        return false;
    // The program file of a running process may have been replaced since it started.
    QString running = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    const QLatin1String replaced(" (deleted)");
    if (running.endsWith(replaced))
        running.chop(replaced.size());
    return app.isEmpty() || running.isEmpty() || QFileInfo(running).fileName() == app;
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
                if (!m_answering || !socket->canReadLine() || socket->readLine() != kActivate)
                    return;
                emit activationRequested();
                socket->write(kShown);
                socket->flush();
            });
        }
    });
}

// Taking the lock makes its file, which names this process, its host and
// machine: only the user may read it, as the store beside it, from the moment
// it is made. The mask is the process's: it is narrowed for as long as the
// lock file is made, which only ever makes a file made meanwhile more private.
bool SingleInstance::tryLock()
{
    const mode_t before = ::umask(S_IRWXG | S_IRWXO);
    const bool locked = m_lock.tryLock(0);
    ::umask(before);
    return locked;
}

// Qt takes over a dead program's lock behind a second lock file beside it,
// "<lock>.rmlock", which a launch killed in between leaves in the documents
// folder: once this program holds the store's lock, one whose program is
// gone is taken and let go, which removes it. One that a live launch holds stays.
void SingleInstance::removeStaleTakeoverLock()
{
    QLockFile takeover(m_lock.fileName() + QStringLiteral(".rmlock"));
    if (takeover.tryLock(0))
        takeover.unlock();
}

bool SingleInstance::claim()
{
    // Taking the lock removes one whose program is gone, where the folder allows.
    if (!tryLock()) {
        if (m_lock.error() == QLockFile::LockFailedError && lockOwnerRuns())
            return false;
        // No lock can be had here (a read-only folder, a full disk, a dead
        // program's lock that stays): a launch that went on without one
        // before this one is the running program.
        if (someoneListens())
            return false;
    }
    if (m_lock.isLocked())
        removeStaleTakeoverLock();
    listen();
    return true;
}

bool SingleInstance::lockOwnerRuns() const
{
    qint64 pid = 0;
    QString host;
    QString app;
    if (!m_lock.getLockInfo(&pid, &host, &app)) {
        const QFileInfo lock(m_lock.fileName());
        return lock.exists() && lock.lastModified().secsTo(QDateTime::currentDateTime()) < kUnreadableLockSecs;
    }
    // A program on another machine sharing the folder cannot be asked.
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true;
    return processRuns(pid, app);
}

bool SingleInstance::someoneListens() const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    return socket.waitForConnected(kWaitMs / 20);
}

void SingleInstance::listen()
{
    // No running program listens: a socket left by a killed one is no one's.
    if (!m_server.listen(m_serverName)) {
        QLocalServer::removeServer(m_serverName);
        m_server.listen(m_serverName);
    }
}

// Asks once and waits for the answer; the events of this thread go on
// meanwhile, so a program in this very process answers too.
bool SingleInstance::askToShow(int connectMs, bool* reached)
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    *reached = socket.waitForConnected(connectMs);
    if (!*reached)
        return false;
    socket.write(kActivate);
    QEventLoop waiting;
    QObject::connect(&socket, &QLocalSocket::readyRead, &waiting, [&socket, &waiting] {
        if (socket.canReadLine())
            waiting.quit();
    });
    QObject::connect(&socket, &QLocalSocket::disconnected, &waiting, &QEventLoop::quit);
    QTimer::singleShot(kWaitMs, &waiting, &QEventLoop::quit);
    if (!socket.canReadLine())
        waiting.exec();
    const bool shown = socket.canReadLine() && socket.readLine() == kShown;
    socket.abort();
    return shown;
}

bool SingleInstance::activateRunning()
{
    // The running program listens right after it took the lock: give it a moment.
    for (int attempt = 0; attempt < 20; ++attempt) {
        bool reached = false;
        const bool shown = askToShow(kWaitMs / 20, &reached);
        if (reached)
            return shown;
        if (!lockOwnerRuns())
            return false; // it ended meanwhile: nothing to ask
        QThread::msleep(kWaitMs / 20);
    }
    return false;
}

SingleInstance::Wait SingleInstance::waitForStore(int ms)
{
    const QDeadlineTimer deadline(ms);
    do {
        if (claim())
            return Wait::Claimed;
        bool reached = false;
        if (askToShow(kWaitMs / 20, &reached))
            return Wait::Shown;
        QThread::msleep(kWaitMs / 10);
    } while (!deadline.hasExpired());
    return claim() ? Wait::Claimed : Wait::StillHeld;
}

void SingleInstance::stopAnswering()
{
    m_answering = false;
    m_server.close();
}
