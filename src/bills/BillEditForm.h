#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "screens/SaveOutcome.h"
#include "services/BillSeriesEdits.h"
#include "services/Money.h"

class Accounts;
class BillRule;
class Category;
class Payee;
class Session;

// The bill editor without its widgets, shared by the phone and the tablet
// editor: the bill being edited (a new one, or one occurrence of a record),
// the rows its kind and cycle show, what the rows read, whether anything
// differs from the record, the validation with its alert texts, and the save
// and delete answers, each made inside the caller's action.
//
//   BillEditForm form(session, BillEditForm::Device::Phone);
//   form.setOccurrenceToEdit(record, dueDate, "EDIT");  // or set the ADD inputs
//   form.fill();                       // once, when the screen loads
//   form.rows();                       // row tags, top to bottom
//   const SaveOutcome outcome = session.actions.save(form.validate(), [&] { return form.save(); });
//   outcome.status() == SaveOutcome::Status::Waiting ... ask which occurrences
//
// Pickers write their choices into the public fields (named as the screens'
// properties) and the screen then shows them again.
class BillEditForm
{
public:
    enum class Device { Phone, Tablet };
    enum Kind { Bill = 0, IncomeReminder = 1, Transfer = 2 };

    // Row tags; a tap is dispatched on them.
    static const QString kAccountRow, kFromAccountRow, kToAccountRow, kNameRow, kAmountRow, kPayeeRow,
        kCategoryRow, kStartDateRow, kEndDateRow, kCycleRow, kRemindRow, kNotesRow;
    static const QString kAdd, kEdit, kIpadAdd, kIpadEdit;
    static const QString kOnlyOnce, kNoEndDate, kNone, kNotSure;

    BillEditForm(Session& session, Device device);

    Device device() const { return m_device; }

    // --- Set by the opener
    QString typeOftodo;
    int btnIndex = Bill;
    BillRule* billRule = nullptr;
    QDateTime realBillDueDate;
    QDateTime starttime;
    QDateTime endtime; // invalid: "No End Date"

    // --- The form's values
    QString nameText;
    Money amountNum;
    Accounts* accounts = nullptr;
    Accounts* fromaccounts = nullptr;
    Accounts* toaccounts = nullptr;
    Category* categories = nullptr;
    Payee* payee = nullptr;
    QString cycleText;
    QString remindText;
    QString notesText;
    bool isDelete = false;             // a delete sheet waits for its answer
    bool thisBillisBeenDelete = false; // the record went with its category

    // The "EDIT" opener for the occurrence on `dueDate` of `record`.
    void setOccurrenceToEdit(BillRule* record, const QDateTime& dueDate, const QString& mode);
    // The "ADD" opener for a bill (0) or an income reminder (1).
    void setNewBill(int kind, const QString& mode);

    bool isEditMode() const;
    // The kind: a new bill's from btnIndex, a record's from its type.
    int kind() const;
    QString title() const; // "New Bill", "Edit Income Reminder", ...

    // Once, when the screen loads: the default category, then the record's
    // values (EDIT) or the start of a new bill (ADD).
    void fill();
    // The first default category when none is chosen.
    void fillDefaultCategory();

    // --- Rows and what they show
    QStringList rows() const;
    QString caption(const QString& tag) const;
    QString valueText(const QString& tag) const;
    QString amountText() const;        // the money text
    QString amountEditingText() const; // "12.00" when editing begins, "" for 0
    bool isRepeating() const { return cycleText != kOnlyOnce; }

    // A chosen end date (invalid: "No End Date"). The end chosen for a
    // repeating cycle is kept while "Only Once" is chosen for a while, so
    // that choosing a repeating cycle again brings it back.
    void chooseEnd(const QDateTime& end);
    QDateTime seriesEnd() const { return m_seriesEnd; }

    // --- Save
    // The first problem's alert message, or "" when the form can be saved.
    QString validate() const;
    // Something differs from the record (always for a new bill).
    bool shouleSaveWhenEidt() const;

    // Writes a new bill or the edited one inside the caller's action; a
    // changed occurrence of a repeating record writes nothing and is Waiting
    // for the answer which occurrences it changes. A new bill is the form's
    // once saved; a failed save leaves the form as typed. A record deleted
    // meanwhile is refused by the store, and the action with it.
    SaveOutcome save();
    // After a save that found a record the draft links to deleted
    // meanwhile: drops that link (see SaveOutcome::LinkGone); true when one
    // was dropped.
    bool forgetGoneLinks();

    // The save sheet's and the delete sheet's answers, inside the caller's
    // action. Deleting a record already gone changes nothing.
    enum class EditChoice { ThisOnly, Future };
    SaveOutcome editOccurrences(EditChoice choice);
    enum class DeleteChoice { Bill, ThisOnly, Future };
    void deleteOccurrences(DeleteChoice choice);

    // The sheets: their titles and buttons, and what each button does.
    struct Sheet
    {
        QString title;
        QString destructive; // "" when none
        QStringList others;
    };
    static Sheet saveSheet();
    Sheet deleteSheet() const;
    // The choice of a delete sheet's button (index as the ActionSheet counts);
    // false for "Cancel".
    bool deleteChoiceAt(int buttonIndex, DeleteChoice* choice) const;

    // The values written into a record.
    BillValues values() const;

private:
    QString datesProblem() const;
    bool recordIsGone() const;
    QString billType() const;
    BillSeriesEdits edits() const;

    Session& m_session;
    Device m_device;
    QDateTime m_seriesEnd;
};
