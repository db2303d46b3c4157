/*
 * Puts the tablet's entry editors and pickers on screen one after another and checks whether the
 * navigation bar casts its shadow line. The transaction screens run through a table whose entries
 * pair a factory with the expected answer, including two screens that must cast no shadow. The
 * bill pickers need a different opener and some values set beforehand, so they are written out in
 * a test of their own. In both tests the opener is created first, the picker is tied to it, and
 * the bar is examined after the push.
 */
#include <functional>
#include <gtest/gtest.h>

#include "screens/TabletBarCheck.h"
#include "screens/common/BillDatePicker.h"
#include "screens/common/CategoryPicker.h"
#include "screens/common/CustomDateRangeViewController.h"
#include "screens/common/NotesEditor.h"
#include "screens/common/PayeePicker.h"
#include "screens/common/PickerFixture.h"
#include "screens/common/WheelPicker.h"
#include "transactions/ipad_TransacationEditViewController.h"

namespace {

using TabletBarShadowTest = PickerTest;

// Each tablet editor and picker of transaction entry shows the tablet bar
// with its shadow line once it is shown; the custom range popover and the
// phone's pickers cast none.
TEST_F(TabletBarShadowTest, TabletEntryScreensCastTheBarShadowOnceShown)
{
    struct Case
    {
        const char* name;
        // Receives the opener because some pickers have to point back to it before they are shown;
        // the other factories ignore the argument.
        std::function<ViewController*(ViewController* opener)> make;
        bool shadow;
    };
    const Case cases[] = {
        {"editor", [&](ViewController*) { return new ipad_TransacationEditViewController(session); }, true},
        {"category picker",
         [&](ViewController* opener) {
             auto* picker = new ipad_TranscationCategorySelectViewController(session);
             // The cast is unchecked. It holds because the loop below creates a
             // FakeTransactionEditor as the opener for every case.
             picker->teControl = static_cast<FakeTransactionEditor*>(opener);
             picker->isExpenseCategory = true;
             return picker;
         },
         true},
        {"payee picker", [&](ViewController*) { return new ipad_TranscationPayeeSelectViewController(session); }, true},
        {"notes",
         [&](ViewController* opener) {
             auto* notes = new ipad_NotesViewController(session);
             notes->transacationEditViewController = static_cast<FakeTransactionEditor*>(opener);
             return notes;
         },
         true},
        {"custom range", [&](ViewController*) { return new CustomDateRangeViewController(session); }, false},
        {"phone notes",
         [&](ViewController* opener) {
             auto* notes = new NotesViewController(session);
             notes->transacationEditViewController = static_cast<FakeTransactionEditor*>(opener);
             return notes;
         },
         false},
    };
    for (const Case& c : cases) {
        // A fresh opener for each case keeps one screen's state out of the next.
        auto* opener = new FakeTransactionEditor;
        push(opener, c.make(opener), QSize(502, 564));
        EXPECT_EQ(showsTabletBarWithShadow(navigation->navigationBar()), c.shadow) << c.name;
        // Looks at the image itself as well, so a case that expects no shadow must have a null
        // image and not merely fail the combined check above. The case name in the message tells
        // which entry of the table went wrong.
        EXPECT_EQ(navigation->navigationBar()->shadowImage().isNull(), !c.shadow) << c.name;
    }
}

TEST_F(TabletBarShadowTest, TabletBillPickersCastTheBarShadowOnceShown)
{
    auto* bill = new FakeBillEditor;
    auto* wheel = new ipad_PickerSelectViewController(session);
    wheel->billEditViewController = bill;
    // The kind of wheel is chosen before the push, so the picker already has it when it appears.
    wheel->setPSType(WheelPickerRules::Reminder);
    push(bill, wheel, QSize(502, 564));
    EXPECT_TRUE(showsTabletBarWithShadow(navigation->navigationBar()));

    auto* dated = new FakeBillEditor;
    // The opener gets a start date before the date picker is tied to it and shown.
    dated->start = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    auto* dates = new ipad_DatePickerViewController(session);
    dates->billEditViewController = dated;
    push(dated, dates, QSize(502, 564));
    EXPECT_TRUE(showsTabletBarWithShadow(navigation->navigationBar()));
}

} // namespace
