#pragma once

#include <QPointer>

#include <memory>

#include "kit/ViewController.h"
#include "settings/Http.h"
#include "settings/HttpDelegate.h"

class QAbstractButton;
class QLabel;
class QTimer;
class Session;
class Window;

// The "Backup & Restore" screen of both devices: while it lives the backup
// server runs, and it shows the address to type into a browser on the same
// network, and an upload while it is received (from where, how much of it)
// with a button that refuses it. It tells the server while the passcode lock
// is shown. Everything the server does lives in Http and MyHTTPConnection.
class BackUpAndRestoreViewController : public ViewController, public HttpDelegate
{
    Q_OBJECT
public:
    explicit BackUpAndRestoreViewController(Session& session, QObject* parent = nullptr);
    ~BackUpAndRestoreViewController() override;

    std::unique_ptr<Http> http;
    QLabel* displayUrlLabel = nullptr;
    // In place of the address when the server could not start: why.
    QLabel* failureLabel = nullptr;
    // While an upload is received: from where and how much of it, and
    // "Refuse", which cuts it off.
    QLabel* uploadLabel = nullptr;
    QAbstractButton* refuseButton = nullptr;
    bool isIpad = false; // the tablet's settings list sets it
    Http::Listen listen; // where the server listens; set before the view loads
    Http::Limits limits; // how long clients may take; set before the view loads

    void displayInfo(const QString& text) override;
    void displayFailure(const QString& text) override;

    // Marks the store as backed up by this version ("Zentrova_v1" in the
    // settings row's `others`), saved at once; the menus do it before they
    // open this screen, which opens whether or not the save succeeded.
    static void writeBackupMarker(Session& session);

public slots:
    void back() override;
    // Shows the upload being received, or hides its line when none is.
    void showUploads();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    // Follows the lock of the window the screen is shown in.
    void followLockOf(Window* window);

    Session& m_session;
    QPointer<Window> m_lockWindow;
    QTimer* m_uploadTimer = nullptr; // refreshes the upload's line while one is received
};
