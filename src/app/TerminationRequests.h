#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the program as quitting it would when the system asks it to end
// (SIGTERM; SIGINT and SIGHUP from a terminal): the life cycle's end runs
// and the program lets go of its store and its lock as on any normal end,
// instead of dying where it stands. While it lives, one object handles them.
class TerminationRequests : public QObject
{
    Q_OBJECT

public:
    explicit TerminationRequests(QObject* parent = nullptr);
    ~TerminationRequests() override;

private:
    QSocketNotifier* m_notifier = nullptr;
};
