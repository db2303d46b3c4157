/*
 * Gives the controller tests a screen whose appearance calls are appended to one list that several
 * screens can share, so that the order of calls across screens can be compared at once.
 */
#pragma once

#include <QStringList>

#include "kit/ViewController.h"

// A screen that writes each life-cycle call into a shared log as "name call".
class RecordingController : public ViewController
{
public:
    RecordingController(const QString& name, QStringList* log, QObject* parent = nullptr)
        : ViewController(parent)
        , m_name(name)
        , m_log(log)
    {
        setTitle(name);
    }

    int backCalls = 0;
    bool popsOnBack = true;

    // Counts the request even when popsOnBack is false, so a test can tell a refused back from one
    // that never arrived.
    void back() override
    {
        ++backCalls;
        if (popsOnBack)
            ViewController::back();
    }

protected:
    void viewDidLoad() override { record("load"); }
    void viewWillAppear(bool) override { record("willAppear"); }
    void viewDidAppear(bool) override { record("didAppear"); }
    void viewWillDisappear(bool) override { record("willDisappear"); }
    void viewDidDisappear(bool) override { record("didDisappear"); }

private:
    void record(const char* call) { m_log->append(m_name + QLatin1Char(' ') + QLatin1String(call)); }

    QString m_name;
    // Not owned, and written to without a null check, so the list must outlive the calls.
    QStringList* m_log;
};
