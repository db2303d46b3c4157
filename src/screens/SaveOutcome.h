#pragma once

#include <QString>

class Record;

// What became of a save, in one shape for every form and every action:
// whether it saved and, when it did not, why.
//
// A form's save() changes records inside the caller's action and answers
// Saved (its changes are made, for that action to save) or why it wrote
// nothing; the session's runner (ActionRunner::save) turns that into the end
// of the story once the action is over:
//
//     const SaveOutcome outcome = session.actions.save(form.validate(), [&] { return form.save(); });
//     if (outcome.closesEditor()) close();
//
// Every outcome but Saved and Waiting was already shown to the user (the
// "Note" of a refused draft, the one failure alert, "This … no longer
// exists.", "The payee … was deleted meanwhile …"): the screen only decides
// whether it stays open. No caller may drop it, so no save that wrote nothing
// passes for saved.
//
// Two losses are told apart. The record being edited was deleted
// (RecordGone): the editor closes, since there is nothing left to save into.
// A record the edit only links to was deleted (LinkGone): the editor stays
// open with everything typed, drops the gone link from its draft
// (`forgetGoneLinks()` on the forms) and shows the field empty, so that the
// person picks another or saves without it.
class [[nodiscard]] SaveOutcome
{
public:
    enum class Status {
        Saved,      // in the file, or made inside an open action that saves it
        Refused,    // the draft was not valid: its "Note" was shown, nothing ran
        Waiting,    // nothing written: the form needs the user's answer first
        Failed,     // the store could not write it: reported and rolled back
        RecordGone, // the record it edits was deleted meanwhile: said so, rolled back
        LinkGone,   // a record it links to was deleted meanwhile: said so, rolled back
    };

    // Saved, with the record the form wrote (an added one too) where it has one.
    static SaveOutcome saved(Record* record = nullptr) { return SaveOutcome(Status::Saved, record); }
    static SaveOutcome waiting() { return SaveOutcome(Status::Waiting); }
    static SaveOutcome refused() { return SaveOutcome(Status::Refused); }
    static SaveOutcome failed() { return SaveOutcome(Status::Failed); }
    // `kind` names the deleted record to the user ("transaction", "account", …).
    static SaveOutcome recordGone(const QString& kind)
    {
        SaveOutcome outcome(Status::RecordGone);
        outcome.m_goneKind = kind;
        return outcome;
    }

    // `kind` names the deleted record that the edit linked to.
    static SaveOutcome linkGone(const QString& kind)
    {
        SaveOutcome outcome(Status::LinkGone);
        outcome.m_goneKind = kind;
        return outcome;
    }

    Status status() const { return m_status; }
    bool isSaved() const { return m_status == Status::Saved; }
    explicit operator bool() const { return isSaved(); }
    bool recordIsGone() const { return m_status == Status::RecordGone; }
    bool linkIsGone() const { return m_status == Status::LinkGone; }
    // An editor closes once its change is saved, and when what it edits no
    // longer exists; it stays open with what was typed otherwise (a gone
    // link among it).
    bool closesEditor() const { return isSaved() || recordIsGone(); }

    // The record saved, where the form names one; none unless Saved.
    template <class T>
    T* record() const { return static_cast<T*>(m_record); }
    // The deleted record's kind, for RecordGone and LinkGone.
    const QString& goneKind() const { return m_goneKind; }

private:
    explicit SaveOutcome(Status status, Record* record = nullptr) : m_status(status), m_record(record) {}

    Status m_status;
    Record* m_record;
    QString m_goneKind;
};
