#pragma once

#include <QString>

#include <functional>

class Context;
class MaintenanceNotices;
class Setting;
class ZVNormalClass;

// What every maintenance operation works with: the one context, the shared
// date and money helper, and where notes go.
class MaintenanceStore
{
public:
    MaintenanceStore(Context& context, ZVNormalClass& zvnc);
    MaintenanceStore(const MaintenanceStore&) = delete;
    MaintenanceStore& operator=(const MaintenanceStore&) = delete;

    Context& context() const { return m_context; }
    ZVNormalClass& zvnc() const { return m_zvnc; }
    void setNotices(MaintenanceNotices* notices) { m_notices = notices; }

    // The settings row; the first one when a store holds several, none on a
    // store that has not been set up.
    const Setting* settings() const;

    // Runs one operation inside the caller's unit of work, which saves it and
    // reports a failure. Outside any the operation is refused and does not run.
    void perform(const std::function<void()>& operation) const;

    // An alert titled "Note" with the button "OK", shown once the caller's
    // unit of work is saved: a note of a change that was rolled back never shows.
    void showNote(const QString& message) const;

private:
    Context& m_context;
    ZVNormalClass& m_zvnc;
    MaintenanceNotices* m_notices = nullptr;
};
