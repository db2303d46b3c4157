#pragma once

#include <memory>

#include "kit/ViewController.h"
#include "settings/Http.h"
#include "settings/HttpDelegate.h"

class QLabel;
class Session;

// The "Backup & Restore" screen of both devices: while it lives the backup
// server runs, and it shows the address to type into a browser on the same
// network. Everything the server does lives in Http and MyHTTPConnection.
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

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    Session& m_session;
};
