/*
 * Registers the one factory through which PayeePicker gets its payee editor: the tablet or phone
 * class by device, with the form set to add for a null payee and to edit otherwise.
 */
#include "categories/PayeeEditors.h"

#include "categories/PayeeEditViewController.h"
#include "screens/common/PayeePicker.h"

void installPayeeEditors()
{
    PayeePicker::setPayeeEditorFactory([](Session& session, PickerDevice device, Payee* payee) -> ViewController* {
        PayeeEditViewController* editor = nullptr;
        if (device == PickerDevice::Tablet)
            editor = new ipad_PayeeEditViewController(session);
        else
            editor = new DetailPayeeViewController(session);
        editor->form.typeOftodo = payee ? editor->form.editMode() : editor->form.addMode();
        editor->form.payees = payee;
        return editor;
    });
}
