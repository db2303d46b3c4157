#include <QApplication>
#include <QCommandLineParser>

#include "app/ZentrovaAppDelegate.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentrova"));
    QApplication::setOrganizationName(QStringLiteral("Zentrova"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zentrova, a personal finance tracker"));
    parser.addHelpOption();
    QCommandLineOption phone(QStringLiteral("phone"), QStringLiteral("The phone interface (default)."));
    QCommandLineOption tablet(QStringLiteral("tablet"), QStringLiteral("The tablet interface."));
    QCommandLineOption documents(QStringLiteral("documents"), QStringLiteral("Keep the store in <dir>."),
                                 QStringLiteral("dir"));
    parser.addOptions({phone, tablet, documents});
    parser.process(application);

    ZentrovaAppDelegate delegate(parser.value(documents));
    if (!delegate.managedObjectContext())
        return 1;
    return 0;
}
