#pragma once

#include <QString>
#include <functional>

#include "screens/SaveOutcome.h"

class Context;
class MaintenanceNotices;
class Record;
struct StoreError;

// One user action is one unit of work: the runner opens the outermost scope,
// runs the action, and saves once. When the save fails the store is rolled
// back and the one failure alert is shown through the session's notices; the
// screen stays open with what the user typed (its form holds it, not the
// context). When the action changed a record that was deleted meanwhile (the
// store refuses that) nothing is saved either, and the runner says why: "This
// <kind> no longer exists." when it is the record the form edits (the editor
// closes), or which record the edit linked to was deleted (the editor stays
// open; see SaveOutcome). Every screen action that changes the store goes
// through here.
//
//     const SaveOutcome outcome = session.actions.save(form.validate(), [&] { return form.save(); });
//     if (outcome.closesEditor())
//         close();
class ActionRunner
{
public:
    // The session's context and notices, read when an action runs (the
    // application sets them after the session is made).
    ActionRunner(Context* const& context, MaintenanceNotices* const& notices);

    // A form's save in one action: a non-empty `problem` (the form's
    // validation text) is shown as the "Note" alert and nothing runs
    // (Refused). Otherwise the form's save runs and, when it answers Saved,
    // its changes are saved; a save that wrote nothing is never Saved.
    //
    // Actions do not nest. An action is the outermost unit of work: one run
    // inside another (or inside any open unit of work) could neither undo
    // what it wrote when it answers Refused nor know whether the outer one
    // will save what it answers Saved for. Such a call is refused: it is
    // logged, stops a debug build, runs nothing and answers Failed, and the
    // action around it goes on. Services change records inside their
    // caller's action instead (Context::requireUnitOfWork).
    SaveOutcome save(const QString& problem, const std::function<SaveOutcome()>& formSave);
    SaveOutcome save(const std::function<SaveOutcome()>& formSave) { return save(QString(), formSave); }

    // Runs `action` and saves what it changed. True when the changes are in
    // the file; false when the save failed or a deleted record was changed
    // (already said and undone). Inside another action it is refused and
    // runs nothing, as save() is.
    bool perform(const std::function<void()>& action);

    // True when `problem` is empty; otherwise shows it as the "Note" alert.
    // For a screen that checks its form before the action runs later.
    bool checked(const QString& problem);

    // "This transaction no longer exists.", for the kind of a deleted record.
    static QString goneMessage(const QString& kind);
    // "The payee “Corner shop” was deleted meanwhile and is no longer chosen."
    static QString goneLinkMessage(const QString& kind, const QString& name);
    // How the user calls a record of this kind: "transaction", "account", …
    static QString kindOf(const Record& record);
    // The name its lists show for a record, where its kind has one.
    static QString nameOf(const Record& record);

private:
    // Whether the refused save lost the record that the form edits, rather
    // than one it links to.
    static bool isGone(const Record* edited, bool editedWasDeleted, const StoreError& error);
    SaveOutcome reported(const StoreError& error, bool editedRecordIsGone);

    Context* const& m_context;
    MaintenanceNotices* const& m_notices;
};
