#pragma once

#include <QObject>
#include <QSet>

#include <functional>

#include "services/LocalNotificationCenter.h"

class QTimer;

// Shows each scheduled notification at its fire date, when the program is
// running then, through the desktop's notification service
// (org.freedesktop.Notifications on the session bus). Where no such service
// answers, the notification is written to the log instead. Its action button
// brings the program's windows forward. Nothing is kept across runs.
class LocalNotifications : public QObject, public LocalNotificationCenter
{
    Q_OBJECT

public:
    using NowFunction = std::function<QDateTime()>;

    // `now` tells the current moment (the program passes its Clock's).
    explicit LocalNotifications(NowFunction now = &QDateTime::currentDateTime, QObject* parent = nullptr);

    void scheduleLocalNotification(const LocalNotification& notification) override;

private slots:
    void actionInvoked(uint notificationId, const QString& actionKey);

private:
    void waitOrShow(QTimer* timer, const LocalNotification& notification);
    void show(const LocalNotification& notification);
    static void log(const LocalNotification& notification, const QString& reason);

    NowFunction m_now;
    QSet<uint> m_shownIds; // ids the desktop gave to our notifications
};
