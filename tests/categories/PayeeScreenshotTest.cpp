/*
 * Seeds four payees over the fixture's categories and shoots the payee list, editor, pickers and
 * memo screens into named PNG files. Each test shows a root controller, pushes or taps its way to
 * further screens through the shared navigation, and shoots after each step, so the order of taps
 * and pops decides what a picture holds. The tests find payees again by their exact seeded names,
 * so renaming one in the set-up means renaming it in the tests too.
 */
#include <gtest/gtest.h>

#include "categories/CategoryFixture.h"
#include "categories/PayeeEditViewController.h"
#include "categories/SettingPayeePickers.h"
#include "categories/SettingPayeeViewController.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "model/Payee.h"
#include "screens/common/BillPayeeSelectViewController.h"

// Pictures of the payee screens over the seeded categories: phone screens at
// 320 x 568, the tablet's at the size of the popover or settings page.
class PayeeScreenshotTest : public CategoryPictureTest
{
protected:
    void setUpPictures() override
    {
        CategoryPictureTest::setUpPictures();
        saveAll();
        // The seeds differ on purpose of coverage: two expenses, an income and a transfer, with
        // Savings given an empty category name and Shell Station an empty memo.
        add(QStringLiteral("Corner Market"), QStringLiteral("Groceries"), QStringLiteral("expense"), 45.8,
            QStringLiteral("weekly shop"));
        add(QStringLiteral("Employer Ltd"), QStringLiteral("Salary"), QStringLiteral("income"), 2450,
            QStringLiteral("salary"));
        add(QStringLiteral("Savings"), QString(), QStringLiteral("transfer"), 200, QStringLiteral("to savings"));
        add(QStringLiteral("Shell Station"), QStringLiteral("Auto: Gas"), QStringLiteral("expense"), 60, QString());
        saveAll();
    }

    // Marks every payee as cleared and leaves saving to the caller.
    Payee* add(const QString& name, const QString& categoryName, const QString& type, double amount, const QString& memo)
    {
        Payee* p = context.insert<Payee>();
        p->setName(name);
        p->setCategory(named(categoryName));
        p->setTranType(type);
        p->setTranAmount(amount);
        p->setMemo(memo);
        p->setTranCleared(true);
        return p;
    }

    // Gives the first match, or null when no payee has the name, because value(0) on an empty list
    // yields a default pointer. The callers that dereference the result rely on the name being
    // seeded.
    Payee* payeeNamed(const QString& name) const
    {
        return context.fetch<Payee>([&](const Payee* p) { return p->name() == name; }).value(0);
    }

    // Puts the form in edit mode and hands it the payee before the editor is shown. The caller
    // still has to push or show what it gets back.
    template <class Editor>
    Editor* editing(const QString& name)
    {
        auto* editor = new Editor(session);
        editor->form.typeOftodo = editor->form.editMode();
        editor->form.payees = payeeNamed(name);
        return editor;
    }
};

TEST_F(PayeeScreenshotTest, PhoneScreens)
{
    auto* list = show(new SettingPayeeViewController(session));
    shoot(QStringLiteral("payee-settings-phone.png"));

    auto* editor = editing<SettingPayeeEditViewController>(QStringLiteral("Corner Market"));
    navigation->push(editor, false);
    // Takes the focus off the name field, so the picture shows the editor at rest.
    editor->nameText->resignFirstResponder();
    shoot(QStringLiteral("payee-editor-phone-settings.png"));
    editor->showCellTable->tapRow(IndexPath::forRow(2, 0));
    shoot(QStringLiteral("payee-category-picker-phone-settings.png"));
    // Back to the editor, whose table takes the next tap.
    navigation->pop(false);
    editor->showCellTable->tapRow(IndexPath::forRow(3, 0));
    shoot(QStringLiteral("payee-memo-phone-settings.png"));
    navigation->pop(false);
    // The second pop in a row: the first leaves the memo screen, this one the editor.
    navigation->pop(false);
    Q_UNUSED(list)

    auto* adding = show(new DetailPayeeViewController(session));
    adding->nameText->typeText(QStringLiteral("Bakery"));
    shoot(QStringLiteral("payee-editor-phone-add.png"));

    show(new SettingPayeeViewController(session));
    // All four seeds have to go for the empty picture; a payee added to the set-up needs deleting
    // here as well.
    context.deleteObject(payeeNamed(QStringLiteral("Corner Market")));
    context.deleteObject(payeeNamed(QStringLiteral("Employer Ltd")));
    context.deleteObject(payeeNamed(QStringLiteral("Savings")));
    context.deleteObject(payeeNamed(QStringLiteral("Shell Station")));
    saveAll();
    // A new controller is shown after the save, so the picture doesn't depend on the earlier list
    // following the deletions.
    show(new SettingPayeeViewController(session));
    shoot(QStringLiteral("payee-settings-phone-empty.png"));
}

TEST_F(PayeeScreenshotTest, BillPicker)
{
    payeeNamed(QStringLiteral("Corner Market"))->setPhone(QStringLiteral("555-0100"));
    saveAll();
    // The flag is up only while the picker is built and shown, and is down again before the shot.
    openers.pickerEditors = true;
    show(new BillPayeeSelectViewController(session));
    openers.pickerEditors = false;
    shoot(QStringLiteral("payee-bill-picker-phone.png"));
}

TEST_F(PayeeScreenshotTest, TabletScreens)
{
    show(new ipad_SettingPayeeViewController(session), QSize(329, 620));
    shoot(QStringLiteral("payee-settings-tablet.png"));
    auto* editor = editing<ipad_SettingPayeeEditViewController>(QStringLiteral("Employer Ltd"));
    navigation->push(editor, false);
    editor->nameText->resignFirstResponder();
    shoot(QStringLiteral("payee-editor-tablet-settings.png"));
    editor->showCellTable->tapRow(IndexPath::forRow(2, 0));
    shoot(QStringLiteral("payee-category-picker-tablet-settings.png"));
    navigation->pop(false);
    editor->showCellTable->tapRow(IndexPath::forRow(3, 0));
    shoot(QStringLiteral("payee-memo-tablet-settings.png"));

    // Shown as the root at its own size, not pushed over a list. With Savings, the editor pictures
    // cover a transfer besides the expense and income ones.
    show(editing<ipad_PayeeEditViewController>(QStringLiteral("Savings")), QSize(502, 564));
    shoot(QStringLiteral("payee-editor-tablet-entry.png"));
}
