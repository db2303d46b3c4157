/*
 * Gives the category pickers a factory that makes the editor for their device. It fills in the
 * form before handing the editor back, since the editor reads the form when its view loads.
 */
#include "categories/CategoryEditors.h"

#include "categories/CategoryEditViewController.h"
#include "categories/ipad_CategoryEditViewController.h"
#include "screens/common/CategoryPicker.h"

void installCategoryEditors()
{
    CategoryPicker::setCategoryEditorFactory(
        [](Session& session, PickerDevice device, Category* category, bool isExpense) -> ViewController* {
            if (device == PickerDevice::Tablet) {
                // The tablet's picker only adds.
                if (category)
                    return nullptr;
                auto* editor = new ipad_CategoryEditViewController(session);
                editor->form.isExpense = isExpense;
                return editor;
            }
            // The type is not passed on here: this editor's parent picker lists expense and income
            // categories together.
            auto* editor = new CategoryEditViewController(session);
            editor->form.editModule = category ? QStringLiteral("EDIT") : QStringLiteral("ADD");
            editor->form.categories = category;
            return editor;
        });
}
