#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/AppDelegate_iPad.h"
#include "app/AppDelegate_iPhone.h"
#include "app/SingleInstance.h"
#include "app/StoreOpening.h"
#include "app/TerminationRequests.h"
#include "kit/Application.h"
#include "kit/Window.h"
#include "store/ProcessHeap.h"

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

// The program's options. Parsed before the window system is reached, so that
// --help answers on a machine without a display.
struct CommandLine
{
    CommandLine()
    {
        parser.setApplicationDescription(QStringLiteral("Zentrova, a personal finance tracker"));
        parser.addOptions({phone, tablet, documents});
    }

    QCommandLineParser parser;
    QCommandLineOption help{parser.addHelpOption()};
    QCommandLineOption phone{QStringLiteral("phone"), QStringLiteral("The phone interface (default).")};
    QCommandLineOption tablet{QStringLiteral("tablet"), QStringLiteral("The tablet interface.")};
    QCommandLineOption documents{QStringLiteral("documents"), QStringLiteral("Keep the store in <dir>."),
                                 QStringLiteral("dir")};
};

// While the application connects to the window system: Qt ends the process
// (abort, core dump) when its platform cannot start, after a few lines of
// its own. Its lines are held back meanwhile. When they say that the display
// could not be reached, the program ends with one line that says so; when
// the platform failed for another cause (a plugin that cannot load, system
// libraries it needs missing), with Qt's own reason. Any other start passes
// the lines on.
class DisplayConnection
{
public:
    DisplayConnection() { s_before = qInstallMessageHandler(&DisplayConnection::hold); }
    ~DisplayConnection()
    {
        qInstallMessageHandler(s_before);
        for (const Held& message : s_held) {
            const QMessageLogContext context(message.file, message.line, message.function, message.category);
            if (s_before)
                s_before(message.type, context, message.text);
            else
                std::fprintf(stderr, "%s\n", qUtf8Printable(message.text));
        }
        s_held.clear();
    }
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

private:
    struct Held
    {
        QtMsgType type;
        const char* file;
        int line;
        const char* function;
        const char* category;
        QString text;
    };

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type != QtFatalMsg) {
            s_held.push_back({type, context.file, context.line, context.function, context.category, text});
            return;
        }
        if (displayUnreachable()) {
            const QByteArray display = qgetenv("DISPLAY");
            std::fprintf(stderr, "Zentrova needs a display to show its window, and %s.\n",
                         display.isEmpty() ? "none is set (DISPLAY is empty)"
                                           : qPrintable(QStringLiteral("%1 could not be opened")
                                                            .arg(QString::fromLocal8Bit(display))));
        } else {
            std::fprintf(stderr, "Zentrova could not start its window system. Qt says:\n");
            for (const Held& message : s_held)
                std::fprintf(stderr, "%s\n", qUtf8Printable(message.text));
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        }
        std::fflush(stderr);
        std::_Exit(1);
    }

    // Whether Qt's lines say that the platform found no display to connect
    // to (X11's or Wayland's), rather than failing for a cause of its own.
    static bool displayUnreachable()
    {
        for (const Held& message : s_held)
            if (message.text.contains(QLatin1String("could not connect to display"), Qt::CaseInsensitive)
                || message.text.contains(QLatin1String("Failed to create wl_display"), Qt::CaseInsensitive))
                return true;
        return false;
    }

    static inline QtMessageHandler s_before = nullptr;
    static inline std::vector<Held> s_held;
};

// How long a launch waits for a program that is ending on the same store.
constexpr int kClosingWaitMs = 20000;

// Said on the terminal and in a window of its own.
void tellStillClosing()
{
    const QString text = QStringLiteral("Zentrova is still closing on this store. Start it again in a moment.");
    std::fprintf(stderr, "%s\n", qPrintable(text));
    QMessageBox::information(nullptr, QStringLiteral("Zentrova"), text);
}

// Prints the help and ends the program when it was asked for; without an
// application nothing of the window system is touched.
void answerHelp(int argc, char** argv, CommandLine& commandLine)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Options of Qt's own (-platform xcb) are unknown here and left to the
    // application: only whether help was asked matters.
    commandLine.parser.parse(arguments);
    if (!commandLine.parser.isSet(commandLine.help))
        return;
    QCoreApplication core(argc, argv);
    commandLine.parser.showHelp(0);
}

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
    ProcessHeap::keepTheRule();
    CommandLine commandLine;
    answerHelp(argc, argv, commandLine);
    std::optional<QApplication> started;
    {
        DisplayConnection connecting;
        started.emplace(argc, argv);
    }
    QApplication& application = *started;
    QApplication::setApplicationName(QStringLiteral("Zentrova"));
    QApplication::setOrganizationName(QStringLiteral("Zentrova"));
    QApplication::setApplicationVersion(QStringLiteral("4.5.1"));
    QApplication::setDesktopFileName(QStringLiteral("zentrova"));

    QCommandLineParser& parser = commandLine.parser;
    parser.process(application);

    // A second launch on the same store shows the running program instead.
    const QString folder = ZentrovaAppDelegate::documentsDirectoryFor(parser.value(commandLine.documents));
    QDir().mkpath(folder);
    SingleInstance instance(ZentrovaAppDelegate::storePathIn(folder));
    if (!instance.claim()) {
        if (instance.activateRunning())
            return 0; // the running program shows its window
        // The program on this store does not answer: it is ending (a restore
        // it was checking stops first), or hangs. This launch waits for it.
        switch (instance.waitForStore(kClosingWaitMs)) {
        case SingleInstance::Wait::Claimed:
            break;
        case SingleInstance::Wait::Shown:
            return 0;
        case SingleInstance::Wait::StillHeld:
            tellStillClosing();
            return 1;
        }
    }
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &instance, &SingleInstance::stopAnswering);
    // Asked to end, the program ends as on a quit: its lock goes with it.
    TerminationRequests termination;
    if (parser.isSet(commandLine.tablet))
        return run<AppDelegate_iPad>(application, folder, instance);
    return run<AppDelegate_iPhone>(application, folder, instance);
}
