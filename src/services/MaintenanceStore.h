#pragma once

#include <QString>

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

    // Saves the context. A failure is logged as "Unresolved error <message>,
    // <detail>" and reported; the changes stay in the context and the program
    // goes on.
    bool save() const;

    // An alert titled "Note" with the button "OK".
    void showNote(const QString& message) const;

private:
    Context& m_context;
    ZVNormalClass& m_zvnc;
    MaintenanceNotices* m_notices = nullptr;
};
