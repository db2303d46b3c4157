#pragma once

#include <QString>

#include <QStringList>

#include <functional>

class Context;
class MaintenanceNotices;
class Setting;
class ZVNormalClass;

// What every maintenance operation works with: the one context, the shared
// date and money helper, and where notes and save failures go.
class MaintenanceStore
{
public:
    MaintenanceStore(Context& context, ZVNormalClass& zvnc);
    ~MaintenanceStore();
    MaintenanceStore(const MaintenanceStore&) = delete;
    MaintenanceStore& operator=(const MaintenanceStore&) = delete;

    Context& context() const { return m_context; }
    ZVNormalClass& zvnc() const { return m_zvnc; }
    void setNotices(MaintenanceNotices* notices) { m_notices = notices; }

    // The settings row; the first one when a store holds several, none on a
    // store that has not been set up.
    const Setting* settings() const;

    // Runs one operation as a unit of work. Inside an action's unit of work it
    // joins that one, which saves and reports; alone it saves on its own, and a
    // failure (logged, rolled back) also goes to the notices. False only when
    // this call saved and that failed.
    bool perform(const std::function<void()>& operation) const;

    // An alert titled "Note" with the button "OK". Inside a unit of work it
    // waits for the save: a note of a change that was rolled back never shows.
    void showNote(const QString& message) const;

private:
    void showWaitingNotes() const;

    Context& m_context;
    ZVNormalClass& m_zvnc;
    MaintenanceNotices* m_notices = nullptr;
    mutable QStringList m_waitingNotes;
    int m_observer = 0;
};
