#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <memory>
#include <vector>

#include "TempDocuments.h"
#include "app/AppScreenOpeners.h"
#include "kit/AlertView.h"
#include "kit/ViewController.h"
#include "model/Accounts.h"
#include "model/Setting.h"
#include "model/ZentrovaModel.h"
#include "screens/PhoneShell.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/TabletRoot.h"
#include "services/MaintenanceNotices.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "store/Context.h"

// Notes and failed saves, as the screens reported them.
class RecordingNotices : public MaintenanceNotices
{
public:
    void showNote(const QString& title, const QString&, const QString&) override { notes.append(title); }
    void saveFailed(const StoreError&) override { ++failedSaves; }

    QStringList notes;
    int failedSaves = 0;
};

// Each shell records what it was asked, in order, by the name of the call.
class RecordingShell : public ShellActions
{
public:
    void updateScheduleBadge() override { calls.append(QStringLiteral("updateScheduleBadge")); }
    void setScheduleBadge(const QString& text) override { calls.append(QStringLiteral("setScheduleBadge ") + text); }

    QStringList calls;
};

class RecordingPhoneShell : public PhoneShell
{
public:
    void showCustomerTabbar() override { calls.append(QStringLiteral("showCustomerTabbar")); }
    void hideCustomerTabbar() override { calls.append(QStringLiteral("hideCustomerTabbar")); }
    void setAllBtnEnableStatus(bool enabled) override
    {
        calls.append(QStringLiteral("setAllBtnEnableStatus ") + (enabled ? "on" : "off"));
    }
    void presentRemindController() override { calls.append(QStringLiteral("presentRemindController")); }
    void focusPasscodeEntry() override { calls.append(QStringLiteral("focusPasscodeEntry")); }
    void startOverviewCalculation() override { calls.append(QStringLiteral("startOverviewCalculation")); }

    QStringList calls;
};

class RecordingTabletRoot : public TabletRoot
{
public:
    void initFrameView() override { calls.append(QStringLiteral("initFrameView")); }
    void showRemindView() override { calls.append(QStringLiteral("showRemindView")); }
    void reFlashShownListModule() override { calls.append(QStringLiteral("reFlashShownListModule")); }
    void reFlashShownModuleAfterSettings() override { calls.append(QStringLiteral("reFlashShownModuleAfterSettings")); }
    void presentSheet(ViewController* sheet, const QSize& size,
                      EditorPlacement::SheetPlace place = EditorPlacement::SheetPlace::ByOrientation) override
    {
        static const char* const fixed[] = {"", " at the portrait place", " at the landscape place"};
        calls.append(QStringLiteral("presentSheet %1x%2%3").arg(size.width()).arg(size.height()).arg(QLatin1String(fixed[int(place)])));
        sheets.emplace_back(sheet);
    }

    QStringList calls;
    std::vector<std::unique_ptr<ViewController>> sheets; // the sheets asked for, kept until the test ends
};

// The program's openers, except that the pickers of transaction entry and
// bills offer their category and payee editors only where a test turns them
// on: most tests, and the pictures, show the pickers without them.
class TestScreenOpeners : public AppScreenOpeners
{
public:
    using AppScreenOpeners::AppScreenOpeners;
    bool pickersOpenEditors() const override { return pickerEditors; }

    bool pickerEditors = false;
};

// A screen's surroundings without the app: a session over a context on a
// temporary store, with both services, a settings row, and recording notices
// and shells of both devices, and the program's openers of other subsystems'
// screens. Screen tests make their screens with `session`.
class ScreenSessionTest : public TempDocumentsTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(context.open(documentsFile(QStringLiteral("screens.sqlite"))));
        context.allowChangesOutsideScope(true); // the tests build their records directly
        session.context = &context;
        session.zvnc = &zvnc;
        session.zvdc = zvdc.get();
        session.settings = context.insert<Setting>();
        session.notices = &notices;
        session.documentsPath = documents();
        session.shell = &shell;
        session.phoneShell = &phone;
        session.tabletRoot = &root;
        session.openers = &openers;
    }

    // An account of that name, not saved yet.
    Accounts* account(const char* name)
    {
        auto* a = context.insert<Accounts>();
        a->setAccName(QString::fromLatin1(name));
        return a;
    }

    // A form's save as its screen runs it: one action of the session's runner.
    // False when the form wrote nothing or the save failed.
    template <class Form>
    bool savedByRunner(Form& form)
    {
        return session.actions.save([&] { return form.save(); }).isSaved();
    }
    // The record a form's save wrote, run as savedByRunner(); none when the
    // form wrote nothing or the save failed.
    template <class T, class Form>
    T* recordSavedBy(Form& form)
    {
        return session.actions.save([&] { return form.save(); }).template record<T>();
    }

    // Runs what a screen's action posted, deletions included.
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // The top alert as "title: message"; empty when none is open.
    static QString alertText()
    {
        AlertView* alert = AlertView::topAlert();
        return alert ? alert->title() + QStringLiteral(": ") + alert->message() : QString();
    }

    Context context{ZentrovaModel::shared()};
    ZVNormalClass zvnc;
    std::unique_ptr<ZVDataBaseModifyClass> zvdc = std::make_unique<ZVDataBaseModifyClass>(context, zvnc);
    RecordingNotices notices;
    RecordingShell shell;
    RecordingPhoneShell phone;
    RecordingTabletRoot root;
    Session session;
    TestScreenOpeners openers{session}; // the program's own: screens open others as they do there
};
