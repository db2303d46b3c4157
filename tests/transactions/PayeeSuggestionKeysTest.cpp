// The payee field's suggestion list in quick entry, steered by the keyboard.
#include <QApplication>
#include <memory>

#include "EditorFixture.h"
#include "WindowClicks.h"
#include "WindowKeyboard.h"
#include "kit/TextField.h"
#include "model/Payee.h"
#include "transactions/TranscactionQuickEditViewController.h"
#include "transactions/ipad_TranscactionQuickEditViewController.h"

namespace {

// Drives quick entry with key presses sent through a shown window, so focus and key routing take
// part in the result. Each test opens the phone form and then the tablet form on the same root
// controller, and has to close one before opening the other.
class PayeeSuggestionKeysTest : public EditorScreenTest
{
protected:
    // The base SetUp runs first because the context and session used below come from it. All three
    // payees begin with "Re", so typing "re" lists exactly three rows.
    void SetUp() override
    {
        EditorScreenTest::SetUp();
        for (const char* name : {"Rent", "Repairs", "Restaurant"}) {
            auto* payee = context.insert<Payee>();
            payee->setName(QString::fromLatin1(name));
            payee->setTranType(QStringLiteral("expense"));
            payees.append(payee);
        }
        // A chosen payee writes its name into the field.
        session.settings->setPayeeName(true);
        window.setRootViewController(root);
        window.show();
        // Made only after the window is shown, since key presses go to the focus widget of the
        // active window. If the window is not active, the assertion fails here and the test body
        // is not run.
        keyboard = std::make_unique<WindowKeyboard>(&window);
        ASSERT_TRUE(keyboard->windowIsActive());
    }

    // Quick entry of the device, its payee field clicked into and "re" typed
    // through the window: the suggestions show.
    QuickEntryScreen* openWithSuggestions(bool tablet)
    {
        window.resize(tablet ? QSize(768, 1024) : Window::phoneSize());
        // The two branches have different pointer types, so one is cast to the shared base to give
        // the conditional a single type.
        QuickEntryScreen* quick = tablet ? static_cast<QuickEntryScreen*>(new ipad_TranscactionQuickEditViewController(session))
                                         : new TranscactionQuickEditViewController(session);
        auto* navigation = new NavigationController(quick);
        root->presentModal(navigation, false);
        navigation->setNavigationBarHidden(true);
        settle();
        // A click through the window gives the field its focus the way a person would; the next
        // check confirms it before any key is typed.
        clickThroughTheWindow(quick->payeeLabel);
        EXPECT_EQ(QApplication::focusWidget(), quick->payeeLabel);
        keyboard->type("re");
        EXPECT_TRUE(quick->payeeSearchView->isVisible());
        EXPECT_EQ(quick->payeeSearchTable->numberOfRowsInSection(0), 3);
        return quick;
    }

    // Dismisses without animation and lets pending events run, so that the next round of the loop
    // starts from a bare root.
    void close()
    {
        root->dismissModal(false);
        settle();
    }

    QList<Payee*> payees;
    Window window{Window::phoneSize()};
    NavigationController* root = new NavigationController(new ViewController);
    // Declared after the window it points to, and therefore destroyed before it.
    std::unique_ptr<WindowKeyboard> keyboard;
};

} // namespace

TEST_F(PayeeSuggestionKeysTest, DownUpAndEnterTakeARowOfTheListOnBothDevices)
{
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        QuickEntryScreen* quick = openWithSuggestions(tablet);
        // The first Down selects row 0, the next two reach row 2, and the fourth finds no further
        // row and stays there. The Up then gives row 1.
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
            keyboard->press(key);
        EXPECT_EQ(quick->payeeSearchTable->indexPathForSelectedRow(), IndexPath::forRow(1, 0))
            << "down to the last row and no further, then one up";
        EXPECT_EQ(quick->payeeLabel->text(), QStringLiteral("re")) << "the keys typed nothing";
        // Read before Return is pressed, because taking the row closes the list that this name
        // comes from.
        const QString second = quick->form.payeeRow(1).payee;
        keyboard->press(Qt::Key_Return);
        EXPECT_FALSE(quick->payeeSearchView->isVisible());
        ASSERT_NE(quick->form.payees, nullptr);
        EXPECT_EQ(quick->form.payees->name(), second);
        EXPECT_EQ(quick->payeeLabel->text(), second);
        close();
    }
}

TEST_F(PayeeSuggestionKeysTest, EscapeClosesTheListAndLeavesTheEntryOpenWithWhatWasTyped)
{
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        QuickEntryScreen* quick = openWithSuggestions(tablet);
        keyboard->press(Qt::Key_Down);
        keyboard->press(Qt::Key_Escape);
        EXPECT_FALSE(quick->payeeSearchView->isVisible());
        EXPECT_NE(root->presentedViewController(), nullptr) << "the first Escape closes only the list";
        EXPECT_EQ(quick->payeeLabel->text(), QStringLiteral("re"));
        EXPECT_EQ(quick->form.payees, nullptr);
        // With the list gone, the same key now reaches the form and dismisses it. The empty fetch
        // below shows that neither Escape stored a transaction.
        keyboard->press(Qt::Key_Escape);
        settle();
        EXPECT_EQ(root->presentedViewController(), nullptr) << "the second Escape is quick entry's Cancel";
        EXPECT_TRUE(context.fetch<Transaction>({}).isEmpty());
    }
}
