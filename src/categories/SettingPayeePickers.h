#pragma once

#include "screens/common/CategoryPicker.h"
#include "screens/common/NotesEditor.h"

// The settings payee editors' category pickers and memo editors: transaction
// entry's pickers, only choosing. The phone's picker lists the whole tree and
// deletes a category (a parent with its children) by a swipe; the tablet's
// lists the expense or the income categories and deletes nothing. The memo
// editors write the text back however they are left.

class SettingCategorySelectViewController : public CategoryPicker
{
    Q_OBJECT
public:
    explicit SettingCategorySelectViewController(Session& session, QObject* parent = nullptr)
        : CategoryPicker(session, PickerDevice::Phone, parent)
    {
        m_choosesOnly = true;
    }
    DelegatePointer<PayeeEditorOpener>& peControl = m_payeeControl;
};

class ipad_SettingPayeeCategorySelectViewController : public CategoryPicker
{
    Q_OBJECT
public:
    explicit ipad_SettingPayeeCategorySelectViewController(Session& session, QObject* parent = nullptr)
        : CategoryPicker(session, PickerDevice::Tablet, parent)
    {
        m_choosesOnly = true;
    }
    DelegatePointer<PayeeEditorOpener>& peControl = m_payeeControl;
    bool& isExpenseCategory = m_isExpenseCategory;

protected:
    // The settings pages' bar casts no shadow line.
    bool barCastsShadow() const override { return false; }
};

class SettingNotesViewController : public NotesEditor
{
    Q_OBJECT
public:
    explicit SettingNotesViewController(Session& session, QObject* parent = nullptr)
        : NotesEditor(session, PickerDevice::Phone, parent)
    {
        m_writesBackOnLeaving = true;
    }
    DelegatePointer<PayeeEditorOpener>& settingPayeeEditViewController = m_payeeEditor;
};

class ipad_SettingPayeeNotesViewController : public NotesEditor
{
    Q_OBJECT
public:
    explicit ipad_SettingPayeeNotesViewController(Session& session, QObject* parent = nullptr)
        : NotesEditor(session, PickerDevice::Tablet, parent)
    {
        m_writesBackOnLeaving = true;
    }
    DelegatePointer<PayeeEditorOpener>& iSettingPayeeEditViewController = m_payeeEditor;

protected:
    // The settings pages' bar casts no shadow line.
    bool barCastsShadow() const override { return false; }
};
