#pragma once

#include <QString>

#include <memory>

#include "store/Context.h"

class ObjectModel;
class Popover;
class QWidget;
class Setting;
class TabBarController;
class ZVDataBaseModifyClass;
class ZVNormalClass;
class ipad_PasscodeEnterViewController;

// The holder of everything more than one screen shares: the store and its one
// context, the settings row, the two shared services, the reminder count and
// the flags that coordinate the passcode and reminder screens. The phone and
// tablet delegates derive from it.
class ZentrovaAppDelegate
{
public:
    static constexpr const char* kStoreFileName = "Zentrova1.0.0.sqlite";
    static constexpr const char* kSeedResource = ":/seed/Zentrova1.0.0.sqlite";

    // `documentsDirectory` empty: the user's application data folder.
    explicit ZentrovaAppDelegate(const QString& documentsDirectory = QString());
    virtual ~ZentrovaAppDelegate();
    ZentrovaAppDelegate(const ZentrovaAppDelegate&) = delete;
    ZentrovaAppDelegate& operator=(const ZentrovaAppDelegate&) = delete;

    const ObjectModel& managedObjectModel() const;
    // The one context of the program, opened on first use. A store that cannot
    // be opened ends the program through storeCannotBeOpened().
    Context* managedObjectContext();
    QString applicationDocumentsDirectory() const { return m_documentsDirectory; }
    QString storePath() const;

    // Saves the context. A failure is logged and reported through
    // saveFailed(); the changes stay in the context for the next save.
    bool saveContext();

    void updateScheduleBadge();
    void setScheduleBadge(const QString& text);

    QWidget* window = nullptr;
    TabBarController* tabBarController = nullptr;
    Setting* settings = nullptr;
    ZVNormalClass* zvnc = nullptr;
    ZVDataBaseModifyClass* zvdc = nullptr;
    int remindCount = 0;
    bool isShowRemind = false;
    bool hasRemindView = false;
    bool hasPWDView = false;
    bool isRestore = false;
    ipad_PasscodeEnterViewController* iPasscodeEnterViewController = nullptr;
    Popover* AddPopoverController = nullptr;
    Popover* AddSubPopoverController = nullptr;
    Popover* AddThirdPopoverController = nullptr;
    int pvt = 0;
    bool rotateFlag = false;

protected:
    // Logs "Unresolved error ..." and ends the process with a clear message.
    virtual void storeCannotBeOpened(const StoreError& error);
    // Tells the user; the shells show it in an alert.
    virtual void saveFailed(const StoreError& error);

private:
    void copySeedStoreIfAbsent() const;

    QString m_documentsDirectory;
    std::unique_ptr<Context> m_context;
};

// The text logged for every store failure, "Unresolved error %@, %@" filled in.
QString unresolvedErrorText(const StoreError& error);
