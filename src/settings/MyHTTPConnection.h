#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "kit/AlertViewDelegate.h"
#include "services/BackupArchiveCache.h"
#include "services/BackupNewestDate.h"
#include "services/BackupRestore.h"
#include "settings/HttpLimits.h"
#include "settings/HttpModule.h"

class AlertView;
class ScratchFolder;
class Session;

// What the backup server answers. The server's threads call handleGet() and
// handlePost(): an upload streams into a scratch file of its own, a download
// streams out of the archive, which they build (BackupArchiveCache) without
// the main thread. The alerts and the restore run on the main thread, where
// this object lives.
//
// Only "/" and "/ZentrovaBak.zip" mean something: any other path gets the
// start page. A POST to any path is an upload. One upload is received at a
// time, and a whole one claims the restore; while one is received or a
// restore is claimed, later uploads are refused (409) before their bodies
// are read. The person sees an upload being received, from where and how
// much of it, and may refuse it: it is cut off, and its address sends no
// more while the server runs (403); "Cancel" on the confirmation refuses its
// sender so too. An upload that would leave less than the restore's free
// space reserve on the store's disk is refused (507) before it is read, and
// ended while it is, so the store's own saves always find room. A whole
// upload is answered at once; what the confirmation says of it is read
// afterwards, off the server's threads, within the restore's bounds for it.
//
// Only requests that name this machine as the screen shows it (or the
// loopback) are answered, so that a web page whose name was pointed at
// this machine cannot read the data through the person's own browser; and
// while the passcode lock is shown, nothing of the data is handed out or
// taken in (403).
class MyHTTPConnection : public QObject, public AlertViewDelegate, public HttpHandler
{
    Q_OBJECT
public:
    static constexpr int kConfirmTag = 0;
    static constexpr int kCompleteTag = 1;

    // An upload being received.
    struct UploadInProgress
    {
        QString from; // the sender's address
        qint64 received = 0;
        qint64 declared = 0; // the length its request declared, form included
    };

    explicit MyHTTPConnection(Session& session, const HttpLimits& limits = {}, QObject* parent = nullptr);
    ~MyHTTPConnection() override;

    // On a server thread.
    std::optional<HttpAnswer> refuseRequest(const HttpRequestHead& head) override;
    HttpAnswer handleGet(const std::string& path) override;
    std::optional<HttpAnswer> refuseUpload(const HttpRequestHead& head, std::uint64_t declaredLength) override;
    HttpAnswer handlePost(const HttpRequestHead& head, HttpUpload& upload) override;
    // Brings "ZentrovaBak.zip" up to date with the store; the archive, or why
    // there is none.
    BackupArchiveCache::Archive createZipFile();
    // Brings the archive up to date and returns the start page.
    QByteArray createBrowseableIndex();

    // Any thread.
    // The address the screen shows (empty: none) and the port the server
    // listens on: a request must name one of them, or the loopback.
    void setShownAddress(const QString& address, int port);
    // While the passcode lock is shown: no download and no upload.
    void setLocked(bool locked) { m_locked = locked; }
    bool isLocked() const { return m_locked; }
    std::optional<UploadInProgress> uploadInProgress() const;

    // On the main thread.
    // Cuts the upload being received off, and refuses its address's later
    // uploads while the server runs.
    void refuseUploadInProgress();
    // The server stops: uploads under way give up and no archive is built.
    void stopServing();
    // Archives built so far.
    int archiveBuilds() const;
    // Asks whether to restore from the upload: "Confirm restore".
    void writeSqliteFile();
    void clickedButtonAtIndex(AlertView* alertView, int buttonIndex) override;

    // Whole uploads whose question is still being prepared, by every server
    // of the process: their "Confirm restore" is yet to be asked.
    static int questionsBeingPrepared() { return s_preparing; }

    // The upload page, as stored among the program's resources.
    static QByteArray startPage();
    QString uploadPath() const { return m_uploadPath; }

    // The restore's limits; tests make them small.
    BackupRestore::Limits restoreLimits;
    // Reads the newest date of an upload's store (BackupNewestDate::read);
    // tests put a reading of their own in its place.
    std::function<BackupNewestDate::Newest(const QString& archivePath, const QString& storeName, const QString& folder,
                                           const BackupNewestDate::Bounds& bounds)>
        newestDate = BackupNewestDate::read;
    // The bytes free on the disk that holds `folder`, or -1 when unknown;
    // tests put a disk of their own in its place. Called on server threads.
    std::function<qint64(const QString& folder)> freeBytesOn = systemFreeBytes;
    static qint64 systemFreeBytes(const QString& folder);
    // Ends the program once the user has read that the restore is complete
    // (status 1); tests record the call instead.
    static std::function<void(int status)> endProcess;

signals:
    // An upload began to be received, or ended.
    void uploadsChanged();

private:
    enum class RestoreState { Idle, Asking, Restoring, Restored };

    // Whether an upload has claimed the restore: no other is received.
    bool restoreClaimed();
    // Whether `stillToCome` more bytes leave the least free space on the disk.
    bool hasRoomFor(std::uint64_t stillToCome) const;
    void releaseRestore();
    void setRestoreState(RestoreState state);
    // `sender` names where it came from, its size and its newest date.
    void uploadReceived(bool restorable, const QString& sender);
    bool hostAllowed(const std::optional<std::string>& host) const;
    // Reads what the confirmation says of the upload just claimed, on a
    // thread of its own, then asks. With m_stateMutex held.
    void describeThenAsk(bool restorable, const std::string& peer);
    // What the confirmation adds about the upload at `path`, from `peer`.
    QString describeUpload(const QString& path, const std::string& peer) const;
    void announceUploads();
    // Removes the upload and ends its use of the scratch folder.
    void dropUpload();
    // Restores from the upload off this thread; restoreEnded() tells the
    // user how it ended.
    void restoreFromUpload();
    void restoreDone(BackupRestore::Outcome outcome);
    void restoreEnded(BackupRestore::Outcome outcome, const QString& reason);

    Session& m_session;
    const HttpLimits m_limits;
    QString m_documents;
    QString m_uploadPath;
    std::unique_ptr<ScratchFolder> m_uploadScratch; // while an upload is kept
    std::unique_ptr<BackupArchiveCache> m_archives; // none without an open store
    std::atomic<int> m_uploadsReceived{0};
    std::mutex m_stateMutex;
    RestoreState m_state = RestoreState::Idle;
    bool m_restorable = false; // the upload was a file named "ZentrovaBak.zip"
    QString m_sender;          // where it came from, as the confirmation says
    std::string m_senderPeer;  // its address, refused should the person cancel
    std::thread m_describing;  // reads what the confirmation says; with m_stateMutex
    static inline std::atomic<int> s_preparing{0};
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_locked{false};
    std::atomic<bool> m_receiving{false}; // an upload's body is being read
    mutable std::mutex m_hostMutex;
    std::string m_shownHost;
    std::string m_port;
    // The upload being received, while its body is read.
    mutable std::mutex m_uploadMutex;
    HttpUpload* m_body = nullptr;
    std::string m_uploadPeer;
    qint64 m_uploadDeclared = 0;
    std::atomic<qint64> m_uploadBytes{0};
    std::atomic<bool> m_uploadRefused{false};
    std::set<std::string> m_refusedPeers;
    std::unique_ptr<BackupRestore> m_restore; // while a restore is under way
    QPointer<AlertView> m_working;            // says that it does
};
