#include <QProcess>
#include <gtest/gtest.h>

#include "TempDocuments.h"

// The program on a machine without a display (a server, a console, a shell
// over ssh): it still answers --help, and a launch says in one line that it
// needs a display instead of aborting.
namespace {

struct Outcome
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out;
    QString err;
};

// Starts the built program with no display at all, on the window system's
// own platform (`platform` empty: Qt's default), or with the display named
// `display`.
Outcome runWithoutDisplay(const QStringList& arguments, const QString& platform, const QString& display = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZENTROVA_BINARY), arguments);
    Outcome run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus();
    run.code = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

class NoDisplayLaunchTest : public TempDocumentsTest, public ::testing::WithParamInterface<const char*>
{
protected:
    QString platform() const { return QString::fromLatin1(GetParam()); }
};

TEST_P(NoDisplayLaunchTest, HelpIsPrintedAndTheProgramEndsWell)
{
    for (const char* help : {"--help", "-h"}) {
        const Outcome run = runWithoutDisplay({QString::fromLatin1(help)}, platform());
        EXPECT_EQ(run.status, QProcess::NormalExit) << help << ": " << run.err.toStdString();
        EXPECT_EQ(run.code, 0) << help;
        EXPECT_TRUE(run.out.contains(QStringLiteral("--tablet"))) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("--documents <dir>"))) << run.out.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

TEST_P(NoDisplayLaunchTest, ALaunchSaysInOneLineThatItNeedsADisplay)
{
    for (const char* device : {"--phone", "--tablet"}) {
        const Outcome run = runWithoutDisplay({QString::fromLatin1(device), QStringLiteral("--documents"), documents()},
                                          platform());
        EXPECT_EQ(run.status, QProcess::NormalExit) << device << " aborted: " << run.err.toStdString();
        EXPECT_NE(run.code, 0) << device;
        const QStringList lines = run.err.trimmed().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
        EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Zentrova needs a display"))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

// A display is set, and the window system fails for a cause of its own (a
// platform plugin that cannot load): the launch gives Qt's reason, never a
// display that could not be opened. A display that cannot be reached still
// says so in one line.
class WindowSystemLaunchTest : public TempDocumentsTest
{
};

TEST_F(WindowSystemLaunchTest, AWindowSystemThatCannotStartSaysQtsReason)
{
    struct Case
    {
        const char* display;
        const char* platform;
        const char* says;
        const char* never;
    };
    const Case cases[] = {
        {":0", "nonexistent", "Could not find the Qt platform plugin \"nonexistent\"", "could not be opened"},
        {":987", "xcb", "Zentrova needs a display to show its window, and :987 could not be opened.", "Qt says"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        const Outcome run = runWithoutDisplay({QStringLiteral("--documents"), documents()},
                                              QString::fromLatin1(c.platform), QString::fromLatin1(c.display));
        EXPECT_EQ(run.status, QProcess::NormalExit) << "aborted: " << run.err.toStdString();
        EXPECT_NE(run.code, 0);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QString::fromUtf8(c.never))) << run.err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(DefaultAndXcb, NoDisplayLaunchTest, ::testing::Values("", "xcb"));

} // namespace
