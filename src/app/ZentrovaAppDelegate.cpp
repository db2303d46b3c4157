/*
 * Brings the program up on its store: it obtains the context, builds the helpers that work on it,
 * seeds or repairs the rows, and tells the user about trouble with the store. The context comes
 * from managedObjectContext(), which opens the store on first use, or takes it from the thread
 * that opened it ahead, and ends the process if that fails. createSharedServices() has to run
 * before openSettingsOrSeedStore(), which uses its helpers. rehearseLaunch() repeats the launch
 * steps on another store with objects of its own, so a change to those steps has to suit both.
 */
#include "app/ZentrovaAppDelegate.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtDebug>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/ArtCatalogue.h"
#include "app/OneTimeUpgrade.h"
#include "app/SettingDefaults.h"
#include "app/StoreOpening.h"
#include "app/Vostrel.h"
#include "kit/AlertView.h"
#include "kit/DesktopMailComposer.h"
#include "kit/EndedRunFiles.h"
#include "kit/IconCount.h"
#include "kit/LocalNotifications.h"
#include "kit/PromptPresenter.h"
#include "model/AccountType.h"
#include "model/Accounts.h"
#include "model/ApplicationDBVersion.h"
#include "model/Category.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "model/ZentrovaModel.h"
#include "services/BackupRestore.h"
#include "services/StoreSwap.h"
#include "services/TransactionExport.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/UnitOfWork.h"

namespace {

// Opens an alert unless the same one is open already: a store that fails to
// save on every change would otherwise stack up alerts.
void showAlertOnce(const QString& title, const QString& message, const QString& button)
{
    // Title and message decide whether two alerts are the same; the button's text is not compared.
    for (const AlertView* open : AlertView::openAlerts()) {
        if (open->title() == title && open->message() == message)
            return;
    }
    PromptPresenter::alert(title, message, nullptr, button);
}

// Forgets why a restore was undone once the user has answered its alert.
class RestoreUndoneRead : public AlertViewDelegate
{
public:
    explicit RestoreUndoneRead(const QString& storePath)
        : m_storePath(storePath)
    {
    }
    // Whichever button is clicked counts as having read the note.
    void clickedButtonAtIndex(AlertView*, int) override { StoreSwap::undoneNoteRead(m_storePath); }

private:
    QString m_storePath;
};

// The integer at the start of a text, as a count: "12" and "12 bills" give 12;
// no text, or text that does not start with a number, gives 0.
int leadingInteger(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    // A sign counts only at the front: "-3 due" gives -3, and a sign with no digit after it gives
    // 0.
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        negative = t[i++] == QLatin1Char('-');
    qint64 value = 0;
    for (; i < t.size() && t[i].isDigit() && value < 1000000000; ++i)
        value = value * 10 + t[i].digitValue();
    return int(negative ? -value : value);
}

} // namespace

ZentrovaAppDelegate::ZentrovaAppDelegate(const QString& documentsDirectory)
    : m_documentsDirectory(documentsDirectoryFor(documentsDirectory))
    , m_rating(std::make_unique<Vostrel>())
{
    notices = this;
    shell = this;
    openers = &m_openers;
    documentsPath = m_documentsDirectory;
    ArtCatalogue::registerAll();
    // The hook captures this object, so it must not outlive it; the destructor clears it.
    BackupRestore::launchRehearsal = [this](const QString& path, StoreError* error) { return rehearseLaunch(path, error); };
}

ZentrovaAppDelegate::~ZentrovaAppDelegate()
{
    BackupRestore::launchRehearsal = nullptr;
}

const ObjectModel& ZentrovaAppDelegate::managedObjectModel() const
{
    return ZentrovaModel::shared();
}

// A given folder is made absolute, so a later change of the working directory does not move the
// store.
QString ZentrovaAppDelegate::documentsDirectoryFor(const QString& documentsDirectory)
{
    return documentsDirectory.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                        : QDir(documentsDirectory).absolutePath();
}

QString ZentrovaAppDelegate::storePathIn(const QString& documentsDirectory)
{
    return QDir(documentsDirectory).filePath(QString::fromLatin1(kStoreFileName));
}

QString ZentrovaAppDelegate::storePath() const
{
    return storePathIn(m_documentsDirectory);
}

// Resolves the folder just as the constructor does, so that the store opened ahead is the one the
// delegate would open itself when both are given the same folder.
std::unique_ptr<StoreOpening> ZentrovaAppDelegate::openStoreAhead(const QString& documentsDirectory)
{
    return std::make_unique<StoreOpening>(ZentrovaModel::shared(),
                                          storePathIn(documentsDirectoryFor(documentsDirectory)),
                                          QString::fromLatin1(kSeedResource));
}

// Has to come before the first managedObjectContext(): once there is a context, the opening handed
// over here is not looked at.
void ZentrovaAppDelegate::takeStoreOpenedAhead(std::unique_ptr<StoreOpening> opening)
{
    m_opening = std::move(opening);
}

Context* ZentrovaAppDelegate::managedObjectContext()
{
    if (m_context)
        return m_context.get();
    // take() blocks until the opening thread is done. With nothing opened ahead, the store is
    // opened here, on the calling thread.
    OpenedStore opened = m_opening ? m_opening->take()
                                   : StoreOpening::open(managedObjectModel(), storePath(), QString::fromLatin1(kSeedResource));
    m_opening.reset();
    m_restoreUndone = opened.restoreUndone;
    if (!opened.context) {
        storeCannotBeOpened(opened.error);
        return nullptr;
    }
    m_context = std::move(opened.context);
    // A plain pointer for the other code to use; m_context keeps the ownership.
    this->context = m_context.get();
    return m_context.get();
}

bool ZentrovaAppDelegate::createSharedServices()
{
    Context* context = managedObjectContext();
    if (!context)
        return false;
    // A repeated call keeps the notification centre, while both helpers below are made anew.
    if (!m_notifications)
        m_notifications = std::make_unique<LocalNotifications>(&Clock::now);
    // The maintenance holds the helper it was made with: it goes first.
    zvdc = nullptr;
    m_zvdc.reset();
    m_zvnc = std::make_unique<ZVNormalClass>();
    m_zvnc->setNotificationCenter(m_notifications.get());
    m_zvdc = std::make_unique<ZVDataBaseModifyClass>(*context, *m_zvnc);
    m_zvdc->setNotices(this);
    zvnc = m_zvnc.get();
    zvdc = m_zvdc.get();
    return true;
}

// Returns whether the store held data before this launch. For a new store it returns false and
// leaves the reminder count and the due mark as they were.
bool ZentrovaAppDelegate::openSettingsOrSeedStore(DeviceFamily device)
{
    Context* context = managedObjectContext();
    // One unit of work: the settings row, the version stamp, the rows a new
    // store starts with and the repairs are written together or not at all,
    // so a launch that ends halfway leaves a store the next launch completes.
    m_device = device;
    bool existingStore = false;
    actions.perform([&] {
        // Comes first because it fills `settings`, which the currency call needs, and gives a new
        // store its version row before the version is read.
        existingStore = setUpStore(*context, *zvdc, device, settings);
        zvnc->setCurrenyStrBySettings(settings);
        zvnc->setDBVerString(*context);
        if (existingStore)
            repairStore(*zvdc);
    });
    if (!existingStore)
        return false; // a new store has no bills: nothing to remind of
    // Counted after the unit of work, so that the repairs are already in the data.
    presenter().setRemindCount(zvdc->getNeedRemindCount());
    presenter().markReminderDue(presenter().remindCount() != 0);
    return true;
}

// Runs inside its caller's unit of work, at launch and in the rehearsal alike, so a step added
// here takes effect in both.
void ZentrovaAppDelegate::repairStore(ZVDataBaseModifyClass& zvdc)
{
    zvdc.CheckCategoryErrorIcon();
    zvdc.CheckAccountTypeErrorName();
    zvdc.AddCategory_V100ToV101();
    zvdc.autoGenCategoryDataRelationShip();
    zvdc.CheckErrorCategoryBudgetRelation();
    zvdc.CheckErrorBudget();
}

// Runs the launch steps on the store at `path` with a context and helpers of its own, leaving the
// open store and the shared pointers alone. The steps are saved to that store, so it must be one
// that may be changed. The first open or save that fails ends the rehearsal with false.
bool ZentrovaAppDelegate::rehearseLaunch(const QString& path, StoreError* error) const
{
    Context launched(managedObjectModel());
    if (!launched.open(path, error))
        return false;
    ZVNormalClass normal;
    ZVDataBaseModifyClass maintenance(launched, normal);
    Setting* row = nullptr;
    {
        // The inner block ends this unit of work before the steps below begin theirs.
        UnitOfWork work(launched);
        const bool existingStore = setUpStore(launched, maintenance, m_device, row);
        normal.setCurrenyStrBySettings(row);
        normal.setDBVerString(launched);
        if (existingStore)
            repairStore(maintenance);
        if (!work.save(error))
            return false;
    }
    // Gives a later step its own unit of work and returns whether it could be saved.
    const auto step = [&](const std::function<void()>& change) {
        UnitOfWork work(launched);
        change();
        return work.save(error);
    };
    // When no upgrade is needed the first half is true at once and only the recalculation runs.
    // When one is needed and cannot be saved, the recalculation is skipped.
    return (!OneTimeUpgrade::isNeeded(*row) || step([&] { OneTimeUpgrade::run(launched, *row, m_device); }))
           && step([&] {
                  maintenance.recalculateDaily(m_device == DeviceFamily::Tablet);
                  if (normal.dbVersionStr() != QLatin1String(ZVNormalClass::kDataVersion))
                      maintenance.autoReCountBudgetRollover_V101ToV102();
              });
}

// Makes sure the store has a settings row, handed back through `row`, and its starting rows. The
// result tells whether it held data before, which decides in the callers whether repairs run.
bool ZentrovaAppDelegate::setUpStore(Context& context, ZVDataBaseModifyClass& zvdc, DeviceFamily device,
                                     Setting*& row)
{
    const QList<Setting*> rows = context.fetch<Setting>();
    // Has to be worked out before the inserts below, or a new store would look like an old one.
    // One kind of row is enough: a store with three categories and no settings is an existing one,
    // gets a new settings row and keeps its categories as they are.
    const bool existingStore = !rows.isEmpty() || context.count<AccountType>() > 0
                               || context.count<Category>() > 0 || context.count<Accounts>() > 0
                               || context.count<Transaction>() > 0;
    if (!rows.isEmpty()) {
        // Several rows: the first one counts, the others are left alone.
        row = rows.first();
        SettingDefaults::completeExistingRow(*row, device);
    } else {
        row = context.insert<Setting>();
        SettingDefaults::fillNewRow(*row, device);
    }
    // Only a new store is stamped with the current version; an existing one without a version row
    // is not passed off as up to date.
    if (!existingStore && context.count<ApplicationDBVersion>() == 0)
        context.insert<ApplicationDBVersion>()->setVersionNumber(QString::fromLatin1(ZVNormalClass::kDataVersion));
    // Each kind of seeded row comes when the store has none of it, so a store
    // that an earlier program left half seeded gets only what it lacks.
    if (context.count<AccountType>() == 0)
        zvdc.initializeAccountType();
    if (context.count<Category>() == 0) {
        // Any device other than a phone gets the tablet's categories.
        if (device == DeviceFamily::Phone)
            zvdc.initializeCategory();
        else
            zvdc.initializeCategory_IPAD();
    }
    return existingStore;
}

// Opens the store if that has not happened yet. Having no context counts as success, as there is
// nothing to save.
bool ZentrovaAppDelegate::saveContext()
{
    if (!managedObjectContext())
        return true;
    return actions.perform([] {});
}

// Does not return. std::exit() does not unwind the stack, so local objects in the callers are not
// destroyed and no clean-up may depend on them.
void ZentrovaAppDelegate::storeCannotBeOpened(const StoreError& error)
{
    qCritical().noquote() << unresolvedErrorText(error);
    std::fprintf(stderr, "Zentrova cannot open its store. %s\nThe file was left as it was.\n",
                 qPrintable(error.message));
    std::exit(EXIT_FAILURE);
}

void ZentrovaAppDelegate::warnWhenStoreIsReadOnly()
{
    Context* context = managedObjectContext();
    // An empty reason means that the store can be written.
    if (!context || context->readOnlyReason().isEmpty())
        return;
    showAlertOnce(QStringLiteral("Read-Only Store"),
                  QStringLiteral("The store can be read but not changed, so nothing entered now can be kept. "
                                 "It is at %1.")
                      .arg(QDir::toNativeSeparators(storePath())),
                  QStringLiteral("OK"));
}

// Said at every launch until the user has answered it: a launch killed
// before it was read leaves it to the next.
void ZentrovaAppDelegate::tellWhenRestoreWasUndone()
{
    if (!m_restoreUndone.isEmpty()) {
        // Checked here rather than through showAlertOnce(), because this alert needs a delegate:
        // replacing m_restoreUndoneRead while its alert is open would destroy the object that
        // alert reports to.
        for (const AlertView* open : AlertView::openAlerts()) {
            if (open->title() == QLatin1String("Restore Undone") && open->message() == m_restoreUndone)
                return;
        }
        m_restoreUndoneRead = std::make_unique<RestoreUndoneRead>(storePath());
        PromptPresenter::alert(QStringLiteral("Restore Undone"), m_restoreUndone, m_restoreUndoneRead.get(),
                               QStringLiteral("OK"));
    }
    // Keeps a second call in this run from repeating the alert; the note on disk stays until the
    // alert is answered.
    m_restoreUndone.clear();
}

// To be called only once the launch has come through. StoreOpening::open() brings the earlier
// store back when it finds that a launch on a restored store began but was not reported finished.
void ZentrovaAppDelegate::launchFinished()
{
    StoreSwap::restoreOpened(storePath());
}

void ZentrovaAppDelegate::removeLeftoversOfEndedRuns()
{
    DesktopMailComposer::removeHandOffsOfEndedRuns(QDir::tempPath());
    // The stem and the ending come from TransactionExport itself, so that the clean-up keeps
    // matching if they change there.
    EndedRunFiles::remove(QDir::tempPath(), QDir::Files, QString::fromLatin1(TransactionExport::kBodyFileStem),
                          QString::fromLatin1(TransactionExport::kBodyFileEnding));
}

void ZentrovaAppDelegate::showNote(const QString& title, const QString& message, const QString& button)
{
    showAlertOnce(title, message, button);
}

// The error's text is part of the message, so the same failure repeated shows one alert while a
// different one opens its own.
void ZentrovaAppDelegate::saveFailed(const StoreError& error)
{
    showAlertOnce(QStringLiteral("Not Saved"),
                  QStringLiteral("Your changes could not be written to the store (%1). They were undone; "
                                 "the store is as it was before them.")
                      .arg(error.message),
                  QStringLiteral("OK"));
}

// A count of 3 travels as "3" and becomes 3 again in setScheduleBadge(); a count of 0 travels as
// an empty text, which is read as 0.
void ZentrovaAppDelegate::updateScheduleBadge()
{
    setScheduleBadge(presenter().remindCount() > 0 ? QString::number(presenter().remindCount()) : QString());
}

void ZentrovaAppDelegate::setScheduleBadge(const QString& text)
{
    IconCount::shared().setCount(leadingInteger(text));
}

// Without a settings row the answer is false, the same as for an empty passcode.
bool ZentrovaAppDelegate::hasPasscode() const
{
    return settings && !settings->passcode().isEmpty();
}
