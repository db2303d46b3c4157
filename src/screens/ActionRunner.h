#pragma once

#include <QString>
#include <functional>

class Context;
class MaintenanceNotices;

// One user action is one unit of work: the runner opens the outermost scope,
// runs the action, and saves once. When the save fails the store is rolled
// back and the one failure alert is shown through the session's notices; the
// screen stays open with what the user typed (its form holds it, not the
// context). Every screen action that changes the store goes through here.
//
//     if (session.actions.perform(form.validate(), [&] { form.save(); }))
//         close();
class ActionRunner
{
public:
    // The session's context and notices, read when an action runs (the
    // application sets them after the session is made).
    ActionRunner(Context* const& context, MaintenanceNotices* const& notices);

    // Runs `action` and saves what it changed. True when the changes are in
    // the file; false when the save failed (already reported and undone).
    // Called from inside another action, it joins that one, which saves once.
    bool perform(const std::function<void()>& action);

    // An editor's Save: a non-empty `problem` (the form's validation text) is
    // shown as the "Note" alert and nothing runs; otherwise as perform().
    bool perform(const QString& problem, const std::function<void()>& action);

    // True when `problem` is empty; otherwise shows it as the "Note" alert.
    // For a screen that checks its form before the action runs later.
    bool checked(const QString& problem);

private:
    Context* const& m_context;
    MaintenanceNotices* const& m_notices;
};
