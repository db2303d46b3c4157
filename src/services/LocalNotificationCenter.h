#pragma once

#include <QDateTime>
#include <QString>

// A notification shown to the user at a given moment, with the default sound.
struct LocalNotification
{
    QDateTime fireDate;
    QString alertBody;
    QString alertAction; // the text of the button that opens the program
};

// Where services hand the notifications they schedule. The program connects the
// desktop's notification service; tests connect one that records. Nothing is
// stored: a notification lives only as long as the program runs.
class LocalNotificationCenter
{
public:
    virtual ~LocalNotificationCenter() = default;
    virtual void scheduleLocalNotification(const LocalNotification& notification) = 0;
};
