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

#include "kit/AlertViewDelegate.h"
#include "services/BackupArchiveCache.h"
#include "services/BackupRestore.h"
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
// are read. An upload that would leave less than the least free space on
// the store's disk is refused (507) before it is read, and ended while it
// is, so the store's own saves always find room.
class MyHTTPConnection : public QObject, public AlertViewDelegate, public HttpHandler
{
    Q_OBJECT
public:
    static constexpr qint64 kMostUploadBytes = qint64(2) << 30;
    static constexpr int kConfirmTag = 0;
    static constexpr int kCompleteTag = 1;

    explicit MyHTTPConnection(Session& session, QObject* parent = nullptr);
    ~MyHTTPConnection() override;

    // On a server thread.
    HttpAnswer handleGet(const std::string& path) override;
    std::optional<HttpAnswer> refuseUpload(std::uint64_t declaredLength) override;
    HttpAnswer handlePost(HttpUpload& upload) override;
    // Brings "ZentrovaBak.zip" up to date with the store; the archive, or why
    // there is none.
    BackupArchiveCache::Archive createZipFile();
    // Brings the archive up to date and returns the start page.
    QByteArray createBrowseableIndex();

    // On the main thread.
    // The server stops: uploads under way give up and no archive is built.
    void stopServing();
    bool hasZipFile() const;
    // Archives built so far.
    int archiveBuilds() const;
    // Asks whether to restore from the upload: "Confirm restore".
    void writeSqliteFile();
    void clickedButtonAtIndex(AlertView* alertView, int buttonIndex) override;

    // The upload page, as stored among the program's resources.
    static QByteArray startPage();
    QString uploadPath() const { return m_uploadPath; }

    // Limits; tests make them small.
    std::atomic<qint64> mostUploadBytes{kMostUploadBytes};
    BackupRestore::Limits restoreLimits;
    // The free space an upload leaves on the disk of the store (the server
    // sets it from its limits).
    std::atomic<std::uint64_t> leastFreeBytesLeft{std::uint64_t(256) << 20};
    // The bytes free on the disk that holds `folder`, or -1 when unknown;
    // tests put a disk of their own in its place. Called on server threads.
    std::function<qint64(const QString& folder)> freeBytesOn = systemFreeBytes;
    static qint64 systemFreeBytes(const QString& folder);
    // Ends the program once the user has read that the restore is complete
    // (status 1); tests record the call instead.
    static std::function<void(int status)> endProcess;

private:
    enum class RestoreState { Idle, Asking, Restoring, Restored };

    // Whether an upload has claimed the restore: no other is received.
    bool restoreClaimed();
    // Whether `stillToCome` more bytes leave the least free space on the disk.
    bool hasRoomFor(std::uint64_t stillToCome) const;
    void releaseRestore();
    void setRestoreState(RestoreState state);
    void uploadReceived(bool restorable);
    // Removes the upload and ends its use of the scratch folder.
    void dropUpload();
    // Restores from the upload off this thread; restoreEnded() tells the
    // user how it ended.
    void restoreFromUpload();
    void restoreDone(BackupRestore::Outcome outcome);
    void restoreEnded(BackupRestore::Outcome outcome, const QString& reason);

    Session& m_session;
    QString m_documents;
    QString m_uploadPath;
    std::unique_ptr<ScratchFolder> m_uploadScratch; // while an upload is kept
    std::unique_ptr<BackupArchiveCache> m_archives; // none without an open store
    std::atomic<int> m_uploadsReceived{0};
    std::mutex m_stateMutex;
    RestoreState m_state = RestoreState::Idle;
    bool m_restorable = false; // the upload was a file named "ZentrovaBak.zip"
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_receiving{false}; // an upload's body is being read
    std::unique_ptr<BackupRestore> m_restore; // while a restore is under way
    QPointer<AlertView> m_working;            // says that it does
};
