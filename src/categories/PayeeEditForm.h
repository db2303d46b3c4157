#pragma once

#include <QList>
#include <QString>

#include "screens/SaveOutcome.h"
#include "services/Money.h"

class Category;
class Payee;
class Session;

// One payee being added or edited, without widgets: shared by the four payee
// editors (transaction entry's and the settings', on the phone and on the
// tablet). It holds the values the payee remembers for new transactions (type,
// name, category, memo, amount, cleared), the checks with their alert texts in
// order, and the save inside the caller's action. Nothing reaches the record before
// the save; a refused or failed save leaves the form as the user typed it.
//
//   PayeeEditForm form(session, PayeeEditForm::Editor::PhoneSettings);
//   form.typeOftodo = "Edit"; form.payees = payee;  // set by the opener
//   form.fill();                                    // once, when the view loads
//   form.fillDefaultCategory();                     // each time it is shown
//   const SaveOutcome outcome = session.actions.save(form.validate(), [&] { return form.save(); });
//   if (outcome.closesEditor()) ... close; otherwise the editor stays open (the runner reported it)
class PayeeEditForm
{
public:
    enum class Editor {
        Phone,          // DetailPayeeViewController
        TabletEntry,    // ipad_PayeeEditViewController
        PhoneSettings,  // SettingPayeeEditViewController
        TabletSettings, // ipad_SettingPayeeEditViewController
    };
    enum Type { Expense = 0, Income = 1, Transfer = 2 };
    // The six rows, always all of them in this order.
    enum class Row { Type, Name, Category, Note, Amount, Clear };

    PayeeEditForm(Session& session, Editor editor) : m_session(session), m_editor(editor) {}

    Editor editor() const { return m_editor; }
    bool isTablet() const { return m_editor == Editor::TabletEntry || m_editor == Editor::TabletSettings; }

    // The modes this editor is opened with (compared exactly).
    QString addMode() const;
    QString editMode() const;

    // --- Set by the opener.
    QString typeOftodo;
    Payee* payees = nullptr; // the payee under edit; null for a new one

    // --- The form, filled by fill() and changed by the controls and pickers.
    int transcationClassType = Expense;
    QString nameText;
    Category* categories = nullptr;
    QString CategoryLabel; // the chosen category's name as the row shows it
    QString noteText;      // the memo
    Money amountNum;       // never negative: the entry takes no sign
    bool isClear = true;

    bool isEditMode() const { return typeOftodo == editMode() && payees; }
    QString title() const;
    static QList<Row> rows();
    // Only these two editors refuse a payee without an amount.
    bool requiresAmount() const { return m_editor == Editor::TabletEntry || m_editor == Editor::PhoneSettings; }

    // Fills the form from the payee, or with a new payee's values, then takes
    // the default category when none is set.
    void fill();
    // Each time the editor is shown: the default category (the first whose
    // default flag is set) while the form has none, and the category caption.
    void fillDefaultCategory();
    // A category picker's choice (or none).
    void chooseCategory(Category* category);
    void setType(int type);

    // The alert text of the first check that fails, or empty: the amount
    // (where required), the name, the category (not for a transfer), then a
    // payee of the same name in the same category.
    QString validate() const;
    // Writes the form into the payee (inserted when there is none) inside the
    // caller's action; the payee is the form's once that is saved. A payee
    // deleted meanwhile is refused by the store, and the action with it.
    SaveOutcome save();
    // After a save that found a record the draft links to deleted
    // meanwhile: drops that link (see SaveOutcome::LinkGone); true when one
    // was dropped.
    bool forgetGoneLinks();

    // "expense", "income" or "transfer", as the payee stores its type.
    static QString tranTypeText(int type);

private:
    bool hasLiveCategory() const;

    Session& m_session;
    Editor m_editor;
};
