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
// own platform (`platform` empty: Qt's default).
Outcome runWithoutDisplay(const QStringList& arguments, const QString& platform)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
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

INSTANTIATE_TEST_SUITE_P(DefaultAndXcb, NoDisplayLaunchTest, ::testing::Values("", "xcb"));

} // namespace
