#include "settings/MyHTTPConnection.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

#include <algorithm>
#include <cctype>
#include <memory>

#include "kit/AlertView.h"
#include "kit/PromptPresenter.h"
#include "screens/Session.h"
#include "services/BackupArchive.h"
#include "services/MediumDateStyle.h"
#include "services/ScratchFolder.h"
#include "settings/ServerThread.h"
#include "store/Context.h"

namespace {

const QString kRestoreCancelled = QStringLiteral("Restore Cancelled");
const QString kRestoring = QStringLiteral("Restoring");
const QString kRestoreCancelledMessage = QStringLiteral(
    "The current database and the backup should be the same file. Modifying data is always risky so the restore "
    "process has been cancelled as a safety measure.");
const char* const kHtml = "text/html; charset=utf-8";
const std::string kArchivePath = std::string("/").append(BackupArchive::kArchiveName);

HttpAnswer anotherUploadIsReceived()
{
    return HttpAnswer::plainText(409, "Another upload is being received. Try again once it is done.");
}

HttpAnswer lockedAnswer()
{
    return HttpAnswer::plainText(403, "Zentrova is locked. Enter the passcode on the device, then try again.");
}

HttpAnswer refusedAddress()
{
    return HttpAnswer::plainText(403, "Uploads from this address were refused on the device.");
}

HttpAnswer noRoomForUpload()
{
    return HttpAnswer::plainText(507, "There is not enough free space on the device for this upload. Free some "
                                      "space and try again.");
}

// Ends the program when the restore's last alert is answered, also when the
// screen that asked has gone meanwhile: the store it had open is closed.
class EndAfterRestore : public AlertViewDelegate
{
public:
    void clickedButtonAtIndex(AlertView*, int) override { MyHTTPConnection::endProcess(1); }
};

EndAfterRestore endAfterRestore;

// The last part of a name a browser sent, whatever its system's separator.
std::string clientFileName(const std::string& sent)
{
    const size_t slash = sent.find_last_of("/\\");
    return slash == std::string::npos ? sent : sent.substr(slash + 1);
}

// One upload as it streams in, into a scratch file of its own that only the
// user may read: the first part that carries a file name is the backup; only
// a file named "ZentrovaBak.zip" is kept.
struct Upload
{
    QString path;
    qint64 mostBytes = 0;
    qint64 declaredBytes = 0;
    qint64 roomCheckBytes = 0; // how often the free space is looked at
    const std::atomic<bool>* stopping = nullptr;
    const std::atomic<bool>* refused = nullptr;
    std::atomic<qint64>* received = nullptr; // the body's bytes so far, for the screen
    // Whether this many bytes more still leave the disk its free space.
    std::function<bool(qint64 stillToCome)> hasRoom;

    QFile out;
    bool sawPart = false;
    bool sawFile = false;
    bool inFile = false;
    bool restorable = false;
    bool tooLarge = false;
    bool noRoom = false;
    qint64 bytes = 0;
    qint64 nextRoomCheck = 0;

    bool header(const std::string& fileName)
    {
        sawPart = true;
        inFile = false;
        if (sawFile || fileName.empty())
            return true;
        sawFile = true;
        restorable = clientFileName(fileName) == BackupArchive::kArchiveName;
        if (!restorable)
            return true;
        QFile::remove(path);
        out.setFileName(path);
        inFile = out.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return inFile;
    }

    bool content(const char* data, size_t length)
    {
        const qint64 before = bytes;
        bytes += qint64(length);
        *received = bytes;
        if (bytes > mostBytes) {
            tooLarge = true;
            return false;
        }
        if (*stopping || *refused)
            return false;
        if (!inFile)
            return true;
        // Something else may take the disk meanwhile: what is still to come
        // must leave the free space, or the upload ends here.
        if (bytes > nextRoomCheck) {
            if (!hasRoom(std::max<qint64>(declaredBytes - before, qint64(length)))) {
                noRoom = true;
                return false;
            }
            nextRoomCheck = before + roomCheckBytes;
        }
        return out.write(data, qint64(length)) == qint64(length);
    }

    // The file is whole on disk; false when writing it failed.
    bool finish()
    {
        if (!out.isOpen())
            return true;
        const bool written = out.flush() && out.error() == QFileDevice::NoError;
        out.close();
        return written;
    }
};

HttpAnswer htmlPage(const QByteArray& page)
{
    HttpAnswer answer;
    answer.contentType = kHtml;
    answer.body = page.toStdString();
    return answer;
}

// The file at `path` as the archive's download; nothing when it cannot be opened.
std::optional<HttpAnswer> download(const QString& path)
{
    if (!QFile(path).open(QIODevice::ReadOnly))
        return std::nullopt;
    HttpAnswer answer;
    answer.contentType = "application/zip";
    answer.downloadPath = QFile::encodeName(path).toStdString();
    answer.downloadName = BackupArchive::kArchiveName;
    return answer;
}

} // namespace

// The page is compiled into this library; a static library's resources are
// registered by name.
static void registerBackupResources()
{
    Q_INIT_RESOURCE(backup);
}

std::function<void(int)> MyHTTPConnection::endProcess = [](int status) { QCoreApplication::exit(status); };

MyHTTPConnection::MyHTTPConnection(Session& session, const HttpLimits& limits, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_limits(limits)
    , m_documents(session.context ? QFileInfo(session.context->path()).absolutePath() : session.documentsPath)
    , m_uploadPath(QDir(ScratchFolder::pathIn(m_documents)).filePath(QStringLiteral("upload.zip")))
{
    if (session.context && session.context->isOpen())
        m_archives = std::make_unique<BackupArchiveCache>(*session.context);
}

// An upload that was never restored goes with the server; a restore still
// checking it is stopped, and its store is never put in place (one already
// being swapped in is finished first).
MyHTTPConnection::~MyHTTPConnection()
{
    m_stopping = true;
    {
        std::lock_guard lock(m_stateMutex);
        if (m_describing.joinable())
            m_describing.join();
    }
    m_restore.reset();
    dropUpload();
}

void MyHTTPConnection::dropUpload()
{
    if (!m_uploadScratch)
        return;
    QFile::remove(m_uploadPath);
    m_uploadScratch.reset();
}

QByteArray MyHTTPConnection::startPage()
{
    static const bool registered = (registerBackupResources(), true);
    Q_UNUSED(registered)
    QFile page(QStringLiteral(":/backup/zentrova.html"));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

void MyHTTPConnection::setShownAddress(const QString& address, int port)
{
    std::lock_guard lock(m_hostMutex);
    m_shownHost = address.toLower().toStdString();
    m_port = std::to_string(port);
}

// "name", "name:port", "[v6]" or "[v6]:port", the name one of the loopback's
// or the one the screen shows, the port the server's.
bool MyHTTPConnection::hostAllowed(const std::optional<std::string>& sent) const
{
    if (!sent)
        return false;
    std::string host = *sent;
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // The port follows the name's last colon; an IPv6 address is bracketed.
    const size_t nameEnd = host.rfind(':');
    const bool hasPort = nameEnd != std::string::npos && (host.front() == '[' ? host[nameEnd - 1] == ']'
                                                                             : host.find(':') == nameEnd);
    const std::string name = hasPort ? host.substr(0, nameEnd) : host;
    std::lock_guard lock(m_hostMutex);
    if (hasPort && host.substr(nameEnd + 1) != m_port)
        return false;
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]" || (!m_shownHost.empty() && name == m_shownHost);
}

std::optional<HttpAnswer> MyHTTPConnection::refuseRequest(const HttpRequestHead& head)
{
    if (!hostAllowed(head.host))
        return HttpAnswer::plainText(403, "This server answers only requests for the address its screen shows.");
    if (m_locked && (head.method == "POST" || head.path == kArchivePath))
        return lockedAnswer();
    return std::nullopt;
}

HttpAnswer MyHTTPConnection::handleGet(const std::string& path)
{
    if (path == kArchivePath) {
        if (m_locked)
            return lockedAnswer();
        const BackupArchiveCache::Archive archive = createZipFile();
        if (std::optional<HttpAnswer> file = archive.path.isEmpty() ? std::nullopt : download(archive.path))
            return *file;
        // Never the start page: a browser would save it as the backup.
        const std::string failure = archive.failure.isEmpty() ? std::string("The archive went before it was sent.")
                                                              : archive.failure.toStdString();
        return HttpAnswer::plainText(archive.paused ? 503 : 500, "The backup could not be made. " + failure);
    }
    // The start page proper brings the archive up to date; any other path (a
    // browser's icon, a mistyped name) is only shown the page.
    return htmlPage(path == "/" && !m_locked ? createBrowseableIndex() : startPage());
}

qint64 MyHTTPConnection::systemFreeBytes(const QString& folder)
{
    const QStorageInfo disk(folder);
    return disk.isValid() ? disk.bytesAvailable() : -1;
}

bool MyHTTPConnection::hasRoomFor(std::uint64_t stillToCome) const
{
    const qint64 free = freeBytesOn(m_documents);
    return free < 0 || std::uint64_t(free) >= stillToCome + std::uint64_t(std::max<qint64>(0, restoreLimits.freeSpaceReserve));
}

std::optional<HttpAnswer> MyHTTPConnection::refuseUpload(const HttpRequestHead& head, std::uint64_t declaredLength)
{
    {
        std::lock_guard lock(m_uploadMutex);
        if (m_refusedPeers.count(head.peer) != 0)
            return refusedAddress();
    }
    if (restoreClaimed())
        return HttpAnswer::plainText(409, "A restore is already under way.");
    if (m_receiving)
        return anotherUploadIsReceived();
    if (!hasRoomFor(declaredLength))
        return noRoomForUpload();
    return std::nullopt;
}

HttpAnswer MyHTTPConnection::handlePost(const HttpRequestHead& head, HttpUpload& body)
{
    // One at a time: of two that passed refuseUpload() together, the second
    // is refused here, still unread.
    if (m_receiving.exchange(true)) {
        body.discard();
        return anotherUploadIsReceived();
    }
    {
        std::lock_guard lock(m_uploadMutex);
        if (m_refusedPeers.count(head.peer) != 0) {
            m_receiving = false;
            body.discard();
            return refusedAddress();
        }
        m_body = &body;
        m_uploadPeer = head.peer;
        m_uploadDeclared = qint64(std::min<std::uint64_t>(body.declaredLength(), std::uint64_t(1) << 62));
        m_uploadBytes = 0;
        m_uploadRefused = false;
    }
    announceUploads();
    // Whatever way this ends, the upload is no longer received.
    const auto ended = [this](MyHTTPConnection*) {
        {
            std::lock_guard lock(m_uploadMutex);
            m_body = nullptr;
        }
        m_receiving = false;
        announceUploads();
    };
    const std::unique_ptr<MyHTTPConnection, decltype(ended)> receiving(this, ended);

    if (!hasRoomFor(body.declaredLength())) {
        body.discard();
        return noRoomForUpload();
    }
    auto scratch = std::make_unique<ScratchFolder>(m_documents);
    Upload upload;
    upload.path = scratch->filePath(QStringLiteral("upload-%1.part").arg(++m_uploadsReceived));
    upload.mostBytes = qint64(std::min<std::uint64_t>(m_limits.mostUploadBytes, std::uint64_t(1) << 62));
    upload.declaredBytes = qint64(std::min<std::uint64_t>(body.declaredLength(), std::uint64_t(1) << 62));
    upload.roomCheckBytes = qint64(std::max<std::uint64_t>(m_limits.freeSpaceCheckBytes, 1));
    upload.stopping = &m_stopping;
    upload.refused = &m_uploadRefused;
    upload.received = &m_uploadBytes;
    upload.hasRoom = [this](qint64 stillToCome) { return hasRoomFor(std::uint64_t(std::max<qint64>(stillToCome, 0))); };
    const bool read = body.isMultipart()
                      && body.readParts([&upload](const std::string& fileName) { return upload.header(fileName); },
                                        [&upload](const char* data, size_t length) { return upload.content(data, length); });
    const bool written = upload.finish();
    if (m_uploadRefused) {
        QFile::remove(upload.path);
        body.discard();
        return HttpAnswer::plainText(403, "The upload was refused on the device.");
    }
    if (!read || !upload.sawPart || !written) {
        QFile::remove(upload.path);
        body.discard();
        if (upload.noRoom)
            return noRoomForUpload();
        return upload.tooLarge ? HttpAnswer::plainText(413, "The upload is too large.")
                               : HttpAnswer::plainText(400, "The upload was not received.");
    }
    // Only a whole upload claims the restore: a slow or broken one never
    // keeps the user's own from being taken.
    {
        std::lock_guard lock(m_stateMutex);
        if (m_state != RestoreState::Idle) {
            QFile::remove(upload.path);
            body.discard();
            return HttpAnswer::plainText(409, "A restore is already under way.");
        }
        m_state = RestoreState::Asking;
        QFile::remove(m_uploadPath);
        QFile::rename(upload.path, m_uploadPath);
        m_uploadScratch = std::move(scratch);
        describeThenAsk(upload.restorable, head.peer);
    }
    return htmlPage(startPage());
}

void MyHTTPConnection::describeThenAsk(bool restorable, const std::string& peer)
{
    // The last one asked already: it ended before its question was asked.
    if (m_describing.joinable())
        m_describing.join();
    ++s_preparing;
    m_describing = std::thread([this, restorable, peer] {
        ServerThread::lowerCallingThread();
        const QString sender = restorable ? describeUpload(m_uploadPath, peer)
                                          : QStringLiteral("Sent from %1.").arg(QString::fromStdString(peer));
        QMetaObject::invokeMethod(
            this,
            [this, restorable, sender, peer] {
                m_senderPeer = peer;
                uploadReceived(restorable, sender);
            },
            Qt::QueuedConnection);
        --s_preparing;
    });
}

// "Sent from 192.168.1.20: 1.2 MB, newest transaction Dec 14, 2026."
QString MyHTTPConnection::describeUpload(const QString& path, const std::string& peer) const
{
    using Found = BackupNewestDate::Newest::Found;
    const QLocale locale;
    const QString size = locale.formattedDataSize(QFileInfo(path).size(), 1, QLocale::DataSizeTraditionalFormat);
    const QString storeName = m_session.context ? QFileInfo(m_session.context->path()).fileName() : QString();
    BackupNewestDate::Bounds bounds;
    bounds.mostBytes = restoreLimits.mostDateReadBytes;
    const qint64 free = freeBytesOn(m_documents);
    bounds.room = free < 0 ? -1 : std::max<qint64>(0, free - restoreLimits.freeSpaceReserve);
    bounds.mostSchemaBytes = restoreLimits.mostSchemaBytes;
    bounds.time = restoreLimits.dateReadTime;
    bounds.stop = [this] { return m_stopping.load(); };
    const BackupNewestDate::Newest newest = storeName.isEmpty()
                                                ? BackupNewestDate::Newest{Found::NoStore, {}}
                                                : newestDate(path, storeName, QFileInfo(path).absolutePath(), bounds);
    QString what;
    switch (newest.found) {
    case Found::Date:
        what = QStringLiteral("newest transaction %1").arg(MediumDateStyle::rowDate(newest.date.date()));
        break;
    case Found::NoTransactions:
        what = QStringLiteral("no transactions");
        break;
    case Found::NoStore:
        what = QStringLiteral("no store that can be read");
        break;
    case Found::NotRead:
        what = QStringLiteral("newest transaction not read");
        break;
    }
    return QStringLiteral("Sent from %1: %2, %3.").arg(QString::fromStdString(peer), size, what);
}

std::optional<MyHTTPConnection::UploadInProgress> MyHTTPConnection::uploadInProgress() const
{
    std::lock_guard lock(m_uploadMutex);
    if (!m_body)
        return std::nullopt;
    return UploadInProgress{QString::fromStdString(m_uploadPeer), m_uploadBytes, m_uploadDeclared};
}

void MyHTTPConnection::refuseUploadInProgress()
{
    std::lock_guard lock(m_uploadMutex);
    if (!m_body)
        return;
    m_refusedPeers.insert(m_uploadPeer);
    m_uploadRefused = true;
    m_body->cutOff();
}

void MyHTTPConnection::announceUploads()
{
    QMetaObject::invokeMethod(this, [this] { emit uploadsChanged(); }, Qt::QueuedConnection);
}

void MyHTTPConnection::stopServing()
{
    m_stopping = true;
    if (m_archives)
        m_archives->pause();
}

bool MyHTTPConnection::restoreClaimed()
{
    std::lock_guard lock(m_stateMutex);
    return m_state != RestoreState::Idle;
}

void MyHTTPConnection::releaseRestore()
{
    setRestoreState(RestoreState::Idle);
}

void MyHTTPConnection::setRestoreState(RestoreState state)
{
    std::lock_guard lock(m_stateMutex);
    m_state = state;
}

BackupArchiveCache::Archive MyHTTPConnection::createZipFile()
{
    if (!m_archives)
        return {QString(), QStringLiteral("The store is not open.")};
    BackupArchiveCache::Archive archive = m_archives->current();
    if (!archive.failure.isEmpty() && !archive.paused)
        qWarning().noquote() << "The backup archive cannot be built:" << archive.failure;
    return archive;
}

int MyHTTPConnection::archiveBuilds() const
{
    return m_archives ? m_archives->builds() : 0;
}

QByteArray MyHTTPConnection::createBrowseableIndex()
{
    createZipFile();
    return startPage();
}

void MyHTTPConnection::uploadReceived(bool restorable, const QString& sender)
{
    setRestoreState(RestoreState::Asking);
    m_restorable = restorable;
    m_sender = sender;
    writeSqliteFile();
}

// The person tells their own backup from another's by where it came from,
// its size and its newest date.
void MyHTTPConnection::writeSqliteFile()
{
    const QString question = QStringLiteral("Do you want to restore Zentrova with the uploaded backup? All current "
                                            "data will be ERASED and REPLACED with the backup, this cannot be undone.");
    PromptPresenter::alert(QStringLiteral("Confirm restore"),
                           m_sender.isEmpty() ? question : QStringLiteral("%1\n\n%2").arg(question, m_sender), this,
                           QStringLiteral("Cancel"), {QStringLiteral("Restore")})
        .setTag(kConfirmTag);
}

void MyHTTPConnection::clickedButtonAtIndex(AlertView* alertView, int buttonIndex)
{
    if (alertView->tag() != kConfirmTag)
        return;
    if (buttonIndex == alertView->cancelButtonIndex()) {
        // As "Refuse" does: a sender the person turned down sends no more.
        {
            std::lock_guard lock(m_uploadMutex);
            m_refusedPeers.insert(m_senderPeer);
        }
        dropUpload();
        releaseRestore();
        return;
    }
    restoreFromUpload();
}

// The restore's checks, its launch rehearsal and the swap of the store's
// files run on a thread of their own while the window goes on answering, an
// alert saying that it works; only the context is closed here.
void MyHTTPConnection::restoreFromUpload()
{
    setRestoreState(RestoreState::Restoring);
    // No archive is read from the store while its files are replaced.
    if (m_archives)
        m_archives->pause();
    if (!m_restorable || !m_session.context || !m_session.context->isOpen()) {
        dropUpload();
        restoreEnded(BackupRestore::Outcome::Refused,
                     QStringLiteral("The upload was not named %1.").arg(QString::fromLatin1(BackupArchive::kArchiveName)));
        return;
    }
    m_restore = std::make_unique<BackupRestore>(*m_session.context, restoreLimits);
    m_working = &PromptPresenter::alert(kRestoring,
                                        QStringLiteral("Zentrova is checking the backup before it replaces your data. "
                                                       "This can take a while."),
                                        nullptr, QString());
    m_restore->start(m_uploadPath, this, [this](BackupRestore::Outcome outcome) { restoreDone(outcome); });
}

void MyHTTPConnection::restoreDone(BackupRestore::Outcome outcome)
{
    const QString reason = m_restore->reason();
    m_restore.reset();
    if (m_working)
        m_working->dismiss();
    dropUpload();
    restoreEnded(outcome, reason);
}

void MyHTTPConnection::restoreEnded(BackupRestore::Outcome outcome, const QString& reason)
{
    if (outcome == BackupRestore::Outcome::Restored) {
        setRestoreState(RestoreState::Restored);
        PromptPresenter::alert(
            QStringLiteral("Zentrova data restore complete"),
            QStringLiteral("You must now quit Zentrova and re-launch for the new changes to take effect."),
            &endAfterRestore, QStringLiteral("OK"))
            .setTag(kCompleteTag);
        return;
    }
    releaseRestore();
    if (m_archives && !m_stopping)
        m_archives->resume();
    qWarning().noquote() << "The restore did not take place:" << reason;
    if (outcome == BackupRestore::Outcome::Refused) {
        // The person reads why this archive was refused, not only that it was.
        PromptPresenter::alert(kRestoreCancelled, QStringLiteral("%1\n\n%2").arg(kRestoreCancelledMessage, reason), nullptr,
                               QStringLiteral("OK"));
        return;
    }
    if (outcome == BackupRestore::Outcome::NoRoom) {
        PromptPresenter::alert(kRestoreCancelled,
                               QStringLiteral("There is not enough free space on the disk to restore the backup (%1). "
                                              "Free some space and try again; your data was left as it was.")
                                   .arg(reason),
                               nullptr, QStringLiteral("OK"));
        return;
    }
    PromptPresenter::alert(QStringLiteral("Restore Failed"),
                           QStringLiteral("%1 Your data was left as it was.").arg(reason), nullptr,
                           QStringLiteral("OK"));
}
