#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QDBusMessage;
class QWidget;

// Shows the icon count (IconCount) to the user: after the title of the
// program's window ("Zentrova (3)") and on its launcher entry, for the docks
// and panels that listen for the com.canonical.Unity.LauncherEntry "Update"
// signal on the session bus. A count of 0 shows nothing.
class IconCountDisplay : public QObject
{
    Q_OBJECT
public:
    // The window keeps the title it has now, with the count after it.
    explicit IconCountDisplay(QWidget* window, QObject* parent = nullptr);

    static QString titleWithCount(const QString& title, int count);
    // The launcher signal for the program's desktop entry ("zentrova.desktop").
    static QDBusMessage launcherUpdate(const QString& desktopEntry, int count);

private:
    void show(int count);

    QPointer<QWidget> m_window;
    QString m_title;
};
