#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "kit/AlertViewDelegate.h"
#include "services/BackupRestore.h"
#include "settings/HttpModule.h"

class ScratchFolder;
class Session;

// What the backup server answers. The server's threads call handleGet() and
// handlePost() and only move bytes: an upload streams into one fixed scratch
// file, a download streams out of the archive's file. Building the archive,
// the alerts and the restore run on the main thread, where this object lives.
//
// Only "/" and "/ZentrovaBak.zip" mean something: any other path gets the
// start page. A POST to any path is an upload; one restore runs at a time.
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
    HttpAnswer handlePost(HttpUpload& upload) override;
    // The server stops: threads waiting for the main thread give up.
    void stopServing() { m_stopping = true; }

    // On the main thread.
    // Rebuilds the archive from the live data and returns the start page.
    QByteArray createBrowseableIndex();
    // Rebuilds "ZentrovaBak.zip"; false when there is none to serve.
    bool createZipFile();
    bool hasZipFile() const;
    // Asks whether to restore from the upload: "Confirm restore".
    void writeSqliteFile();
    void clickedButtonAtIndex(AlertView* alertView, int buttonIndex) override;

    // The upload page, as stored among the program's resources.
    static QByteArray startPage();
    QString uploadPath() const { return m_uploadPath; }

    // Limits; tests make them small.
    std::atomic<qint64> mostUploadBytes{kMostUploadBytes};
    BackupRestore::Limits restoreLimits;
    // Ends the program once the user has read that the restore is complete
    // (status 1); tests record the call instead.
    static std::function<void(int status)> endProcess;

private:
    enum class RestoreState { Idle, Receiving, Asking, Restoring, Restored };

    bool claimRestore();
    void releaseRestore();
    void setRestoreState(RestoreState state);
    void uploadReceived(bool restorable);
    // Removes the upload and ends its use of the scratch folder.
    void dropUpload();
    void restoreFromUpload();
    // Runs `work` on the main thread and waits for its result; nothing when
    // the server stops meanwhile.
    template <class Result>
    std::optional<Result> onMainThread(std::function<Result()> work);

    Session& m_session;
    QString m_documents;
    QString m_uploadPath;
    std::unique_ptr<ScratchFolder> m_uploadScratch; // while an upload is kept
    std::mutex m_stateMutex;
    RestoreState m_state = RestoreState::Idle;
    bool m_restorable = false; // the upload was a file named "ZentrovaBak.zip"
    std::atomic<bool> m_stopping{false};
};
