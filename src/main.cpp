#include <QApplication>
#include <QCommandLineParser>

#include "app/AppDelegate_iPad.h"
#include "app/AppDelegate_iPhone.h"
#include "kit/Application.h"

namespace {

// Runs the program with the delegate of one device until its window closes.
template <class Delegate>
int run(QApplication& application, const QString& documents)
{
    Delegate delegate(documents);
    Application lifeCycle(&delegate);
    lifeCycle.watch(delegate.mainWindow());
    lifeCycle.watchSessionLock();
    return lifeCycle.launch() ? application.exec() : 1;
}

} // namespace

int main(int argc, char** argv)
{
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

    if (parser.isSet(tablet))
        return run<AppDelegate_iPad>(application, parser.value(documents));
    return run<AppDelegate_iPhone>(application, parser.value(documents));
}
