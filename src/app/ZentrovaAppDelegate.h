#pragma once

#include <QPointer>
#include <QString>

#include <memory>

#include "app/AppScreenOpeners.h"
#include "app/DeviceFamily.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "services/MaintenanceNotices.h"
#include "store/Context.h"

class LocalNotifications;
class ObjectModel;
class QWidget;
class StoreOpening;
class TabBarController;
class Vostrel;
class ipad_PasscodeEnterViewController;

// The holder of everything more than one screen shares: the store and its one
// context, the settings row, the two shared services, the reminder count and
// the flags that coordinate the passcode and reminder screens. It is the
// screens' session (they are made with session()) and the shell they ask for
// things; the phone and tablet delegates derive from it.
//
// It is also where the data maintenance and the screens tell the user
// something: their notes and every failed save become alerts.
class AlertViewDelegate;

class ZentrovaAppDelegate : public MaintenanceNotices, public Session, public ShellActions
{
public:
    static constexpr const char* kStoreFileName = "Zentrova1.0.0.sqlite";
    static constexpr const char* kSeedResource = ":/seed/Zentrova1.0.0.sqlite";

    // `documentsDirectory` empty: the user's application data folder.
    explicit ZentrovaAppDelegate(const QString& documentsDirectory = QString());
    ~ZentrovaAppDelegate() override;
    ZentrovaAppDelegate(const ZentrovaAppDelegate&) = delete;
    ZentrovaAppDelegate& operator=(const ZentrovaAppDelegate&) = delete;

    // What the screens are made with.
    Session& session() { return *this; }

    const ObjectModel& managedObjectModel() const;
    // The one context of the program, opened on first use. A store that cannot
    // be opened ends the program through storeCannotBeOpened().
    Context* managedObjectContext();
    QString applicationDocumentsDirectory() const { return m_documentsDirectory; }
    QString storePath() const;
    // The documents folder of a launch given `documentsDirectory` (empty: the
    // user's application data folder), and the store file in a folder.
    static QString documentsDirectoryFor(const QString& documentsDirectory);
    static QString storePathIn(const QString& documentsDirectory);
    // Starts opening the store of a launch given `documentsDirectory` on a
    // thread of its own, for a delegate made meanwhile to take.
    static std::unique_ptr<StoreOpening> openStoreAhead(const QString& documentsDirectory);
    // The context will be the one `opening` makes (the store of this delegate's folder).
    void takeStoreOpenedAhead(std::unique_ptr<StoreOpening> opening);

    // Saves whatever changes the context holds, as one action of the runner.
    // A failure is logged, rolled back and reported through saveFailed().
    bool saveContext();

    // MaintenanceNotices: both show an alert.
    void showNote(const QString& title, const QString& message, const QString& button) override;
    void saveFailed(const StoreError& error) override;

    // ShellActions.
    void updateScheduleBadge() override;
    void setScheduleBadge(const QString& text) override;

    // True when the settings row holds a passcode: the lock is shown.
    bool hasPasscode() const;

    QWidget* window = nullptr;
    TabBarController* tabBarController = nullptr;
    QPointer<ipad_PasscodeEnterViewController> iPasscodeEnterViewController; // the tablet's lock

protected:
    // Logs "Unresolved error ..." and ends the process with a clear message.
    virtual void storeCannotBeOpened(const StoreError& error);

    // Makes new zvnc and zvdc (replacing any made before) on the opened store,
    // with the desktop's notifications and this delegate's alerts connected.
    // False when the store cannot be opened.
    bool createSharedServices();

    // The launch step both devices begin with, on the shared services, as one
    // unit of work. On a store that holds data it completes or makes the
    // settings row (the first of several counts), adds the seeded rows it
    // lacks, repairs the data, counts the reminders and returns true. On a new
    // store it makes the row, marks the store's version, seeds the account
    // types and the device's categories, and returns false.
    bool openSettingsOrSeedStore(DeviceFamily device);

    // Once the window shows: a store that can be read but not written says
    // so, with where it is, before anything is typed that it cannot keep.
    void warnWhenStoreIsReadOnly();
    // Once the window shows: when the store a restore put in place could not
    // be opened and the data from before it came back, the user reads so.
    void tellWhenRestoreWasUndone();

    // Once every step of the launch is done: a store a restore put in place
    // is the user's store from now on (a launch that died before this point
    // counts against it).
    void launchFinished();

    // What earlier runs of the program left in the system's temporary
    // folder: the folders of the mails they handed to the mail program and
    // the bodies of their HTML exports.
    static void removeLeftoversOfEndedRuns();

    // The rating prompt, told of each start; it lives as long as this delegate.
    Vostrel& rating() { return *m_rating; }

private:
    // The settings row and the seeded rows; true when the store held data.
    static bool setUpStore(Context& context, ZVDataBaseModifyClass& zvdc, DeviceFamily device, Setting*& row);
    // The repairs and the first data migration every launch runs over a store that holds data.
    static void repairStore(ZVDataBaseModifyClass& zvdc);
    // What a launch of this device does to the store at `path`, on a context
    // of its own, each step saved as at launch; false, with the reason, at
    // the first that fails. A restore runs it on a copy of what it restores.
    bool rehearseLaunch(const QString& path, StoreError* error) const;

    QString m_documentsDirectory;
    std::unique_ptr<StoreOpening> m_opening; // until the context is first needed
    DeviceFamily m_device = DeviceFamily::Phone; // the launch's
    QString m_restoreUndone; // why the opening brought the store from before a restore back
    std::unique_ptr<AlertViewDelegate> m_restoreUndoneRead; // forgets why, once the user has read it
    std::unique_ptr<Context> m_context;
    std::unique_ptr<LocalNotifications> m_notifications;
    std::unique_ptr<ZVNormalClass> m_zvnc;
    std::unique_ptr<ZVDataBaseModifyClass> m_zvdc;
    AppScreenOpeners m_openers{*this};
    std::unique_ptr<Vostrel> m_rating;
};

