// Pictures of quick entry, its keypad and the split editor, for a person to
// look at:
//   ZV_SCREENSHOT_DIR=/tmp/zv-shots ./test_transactions --gtest_filter='QuickEntryScreenshotTest.*'
// Without the variable the tests are skipped.
#include <QAbstractButton>

#include "EditorFixture.h"
#include "kit/DatePicker.h"
#include "kit/TextField.h"
#include "model/Payee.h"
#include "screens/common/PickerArt.h"
#include "transactions/SplitEditorScreen.h"
#include "transactions/TranscactionQuickEditViewController.h"
#include "transactions/ipad_TranscactionQuickEditViewController.h"
#include "widgets/CalculatorKeypad.h"

namespace {

// Shares payees, expense categories, keypad presses by key title and a ready split between the
// phone and tablet tests. The test bodies hold no expectations of their own, so a wrong look shows
// up in the pictures and not as a failure.
class QuickEntryScreenshotTest : public EditorPictureTest
{
protected:
    void setUpPictures() override
    {
        // The base set-up has to come first: the lines below use the context and the food
        // category, which this class inherits and does not create.
        EditorPictureTest::setUpPictures();
        PickerArt::registerImages();
        rent = category("Rent", "EXPENSE");
        travel = category("Travel", "EXPENSE");
        // Both names begin with the letters the phone test types as "cor", so the type-ahead has
        // two payees to offer.
        for (const char* name : {"Corner Grocer", "Corner Cafe"}) {
            auto* p = context.insert<Payee>();
            p->setName(QString::fromLatin1(name));
            p->setTranType(QStringLiteral("expense"));
            p->setTranAmount(12.5);
            p->setCategory(food);
            p->setMemo(QStringLiteral("weekly"));
        }
    }

    // Splits at single spaces and clicks the key with that title: "1 2 + 3 0 . 5" is seven clicks
    // that enter 12 + 30.5. Two spaces in a row would ask for a key with an empty title.
    static void keys(QuickEntryScreen* screen, const char* titles)
    {
        for (const QString& key : QString::fromUtf8(titles).split(QLatin1Char(' ')))
            screen->cusKeyboardView->key(key)->click();
    }
    // Overwrites lines of the form's own list in place, between the two calls on the form. A line
    // is recognised by its category pointer; the amounts 25.50, 40.00 and 8.50 add up to 74.00.
    void splitThree(QuickEntryScreen* screen)
    {
        screen->form.initAllSplitCategoryMemory();
        for (const auto& line : *screen->form.currentSplitList()) {
            if (line->category == food)
                *line = CategorySelect{food, true, Money::fromCents(2550), QStringLiteral("bread")};
            if (line->category == rent)
                *line = CategorySelect{rent, true, Money::fromCents(4000), QString()};
            if (line->category == travel)
                *line = CategorySelect{travel, true, Money::fromCents(850), QStringLiteral("bus")};
        }
        screen->form.setselectedSplitCategoryMemory();
    }

    Category* rent = nullptr;
    Category* travel = nullptr;
};

TEST_F(QuickEntryScreenshotTest, PhoneQuickEntryKeypadAndSplit)
{
    Window window(Window::phoneSize());
    auto* root = new NavigationController(new ViewController);
    window.setRootViewController(root);
    window.show();

    auto* quick = new TranscactionQuickEditViewController(session);
    auto* navigation = new NavigationController(quick);
    root->presentModal(navigation, false);
    navigation->setNavigationBarHidden(true);
    shoot(window, "phone-quick-entry.png");
    quick->btnAmountAction();
    keys(quick, "1 2 + 3 0 . 5");
    shoot(window, "phone-quick-entry-keypad.png");
    quick->btnAccountAction();
    shoot(window, "phone-quick-entry-account-wheel.png");
    quick->payeeLabel->typeText(QStringLiteral("cor"));
    shoot(window, "phone-quick-entry-type-ahead.png");
    // Two presses reach the state pictured as the transfer. The third, after the picture, leaves
    // it again before expense categories are split.
    quick->btnExpenseModuleAction();
    quick->btnExpenseModuleAction();
    shoot(window, "phone-quick-entry-transfer.png");
    quick->btnExpenseModuleAction();

    // The split is put into the form before the category button is pressed, so the editor opens on
    // lines that are already filled.
    splitThree(quick);
    quick->btnCategoryAction();
    shoot(window, "phone-split-editor.png");
}

TEST_F(QuickEntryScreenshotTest, TabletQuickEntryAndSplit)
{
    Window window(QSize(768, 1024));
    auto* root = new NavigationController(new ViewController);
    window.setRootViewController(root);
    window.show();

    auto* quick = new ipad_TranscactionQuickEditViewController(session);
    auto* navigation = new NavigationController(quick);
    navigation->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
    root->presentModal(navigation, false);
    navigation->setNavigationBarHidden(true);
    keys(quick, "4 2 x 2");
    // Takes the view of the screen and not the window, so the picture holds the form sheet without
    // what lies behind it.
    shoot(*quick->view(), "tablet-quick-entry.png");
    // The longest dates of the long date style, whole in their field.
    quick->btnDateAction();
    // September is the longest English month name, and the 30th adds a two-digit day.
    quick->datePicker->spinToDate(QDateTime(QDate(2015, 9, 30), QTime(12, 0)));
    shoot(*quick->view(), "tablet-quick-entry-long-date.png");
    splitThree(quick);
    quick->btnCategoryAction();
    shoot(*navigation->view(), "tablet-split-editor.png");
}

} // namespace
