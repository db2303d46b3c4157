#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <cstdio>

#include "app/AppDelegate_iPad.h"
#include "app/AppDelegate_iPhone.h"
#include "app/ProcessHeap.h"
#include "app/SingleInstance.h"
#include "app/StoreOpening.h"
#include "app/TerminationRequests.h"
#include "kit/Application.h"
#include "kit/Window.h"

namespace {

// For the start-up benchmark only: with ZENTROVA_QUIT_AFTER_FIRST_SCREEN set,
// the program prints one line once its first screen is painted, with its peak
// memory so far (which its parent cannot read once it has quit), and quits.
class FirstScreenProbe : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // After the rest of this frame is painted.
            QTimer::singleShot(0, [] {
                QFile status(QStringLiteral("/proc/self/status"));
                const QByteArray peak = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
                const qsizetype at = peak.indexOf("VmHWM:");
                std::printf("first screen shown, %s\n", peak.mid(at, peak.indexOf('\n', at) - at).simplified().constData());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};

// Runs the program with the delegate of one device until its window closes.
template <class Delegate>
int run(QApplication& application, const QString& documents, SingleInstance& instance)
{
    // A store with years of data loads while the window is built.
    std::unique_ptr<StoreOpening> opening = ZentrovaAppDelegate::openStoreAhead(documents);
    Delegate delegate(documents);
    delegate.takeStoreOpenedAhead(std::move(opening));
    Application lifeCycle(&delegate);
    lifeCycle.watch(delegate.mainWindow());
    QObject::connect(&instance, &SingleInstance::activationRequested, delegate.mainWindow(), [&delegate] {
        delegate.mainWindow()->showNormal();
        delegate.mainWindow()->raise();
        delegate.mainWindow()->activateWindow();
    });
    lifeCycle.watchSessionLock();
    FirstScreenProbe probe;
    if (qEnvironmentVariableIsSet("ZENTROVA_QUIT_AFTER_FIRST_SCREEN"))
        application.installEventFilter(&probe);
    return lifeCycle.launch() ? application.exec() : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Before any thread starts: what the store's reader threads free stays
    // for the window to reuse.
    ProcessHeap::useOneHeap();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentrova"));
    QApplication::setOrganizationName(QStringLiteral("Zentrova"));
    QApplication::setApplicationVersion(QStringLiteral("4.5.1"));
    QApplication::setDesktopFileName(QStringLiteral("zentrova"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zentrova, a personal finance tracker"));
    parser.addHelpOption();
    QCommandLineOption phone(QStringLiteral("phone"), QStringLiteral("The phone interface (default)."));
    QCommandLineOption tablet(QStringLiteral("tablet"), QStringLiteral("The tablet interface."));
    QCommandLineOption documents(QStringLiteral("documents"), QStringLiteral("Keep the store in <dir>."),
                                 QStringLiteral("dir"));
    parser.addOptions({phone, tablet, documents});
    parser.process(application);

    // A second launch on the same store shows the running program instead.
    const QString folder = ZentrovaAppDelegate::documentsDirectoryFor(parser.value(documents));
    QDir().mkpath(folder);
    SingleInstance instance(ZentrovaAppDelegate::storePathIn(folder));
    if (!instance.claim()) {
        if (!instance.activateRunning())
            std::fprintf(stderr, "Zentrova is already running on this store and did not answer.\n");
        return 0;
    }
    // Asked to end, the program ends as on a quit: its lock goes with it.
    TerminationRequests termination;
    if (parser.isSet(tablet))
        return run<AppDelegate_iPad>(application, folder, instance);
    return run<AppDelegate_iPhone>(application, folder, instance);
}
