#pragma once

#include <QString>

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
    MaintenanceStore(Context& context, ZVNormalClass& zvnc) : m_context(context), m_zvnc(zvnc) {}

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

    // An alert titled "Note" with the button "OK".
    void showNote(const QString& message) const;

private:
    Context& m_context;
    ZVNormalClass& m_zvnc;
    MaintenanceNotices* m_notices = nullptr;
};
