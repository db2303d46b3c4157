// Pictures of the account screens on the phone, for a person to look at:
//   ZV_SCREENSHOT_DIR=/tmp/zv-shots ./test_accounts --gtest_filter='AccountsScreenshotTest.*'
// Without the variable the tests are skipped.
#include <QDir>
#include <QElapsedTimer>

#include "AccountsScreenFixture.h"
#include "ScreenshotPage.h"
#include "accounts/AccountEditViewController.h"
#include "accounts/AccountTranscationViewController.h"
#include "accounts/AccountTypeEditViewController.h"
#include "accounts/AccountTypeViewController.h"
#include "accounts/AccountsViewController.h"
#include "accounts/ipad_AccountEditViewController.h"
#include "kit/SearchBar.h"
#include "kit/TableView.h"
#include "model/AccountType.h"
#include "model/Payee.h"
#include "screens/PhoneArt.h"
#include "screens/TabletArt.h"
#include "screens/common/ExpenseCell.h"
#include "screens/common/GuideOverlay.h"
#include "services/ZVDataBaseModifyClass.h"

namespace {

// Builds a small household with a month of entries and photographs the phone screens as a test
// walks through them. By the list's rules Checking comes to 2338.50, Savings to 8500 and Visa to
// -312.75.
class AccountsScreenshotTest : public PictureTest<AccountsScreenTest>
{
protected:
    void setUpPictures() override
    {
        // The images are registered before a screen is built, so that the pictures show the real
        // art.
        PhoneArt::registerImages();
        // The stock types have to exist before the fetch below, because the accounts are then
        // linked to them by name.
        session.actions.perform([&] { zvdc->initializeAccountType(); });
        const QList<AccountType*> types = context.fetch<AccountType>();
        auto typeNamed = [&](const char* name) {
            for (AccountType* t : types)
                if (t->typeName() == QLatin1String(name))
                    return t;
            // Falls back to the first type when no name matches, which needs the list not to be
            // empty.
            return types.first();
        };
        checking = account("Checking", 1520, 0);
        checking->setAccountType(typeNamed("Checking"));
        savings = account("Savings", 8000, 1);
        savings->setAccountType(typeNamed("Savings"));
        Accounts* visa = account("Visa", 0, 2);
        visa->setAccountType(typeNamed("Credit Card"));
        auto* grocer = context.insert<Payee>();
        grocer->setName(QStringLiteral("Corner Grocer"));
        transaction("expense", 86.40, "2015-06-18 09:00:00", checking)->setPayee(grocer);
        transaction("income", 2400, "2015-06-15 09:00:00", checking)->setIsClear(true);
        transaction("transfer", 500, "2015-06-12 09:00:00", checking, savings)->setIsClear(true);
        Transaction* rent = transaction("expense", 950, "2015-06-01 09:00:00", checking);
        rent->setRecurringType(QStringLiteral("Monthly"));
        rent->setNotes(QStringLiteral("June rent"));
        rent->setIsClear(true);
        transaction("expense", 312.75, "2015-06-08 09:00:00", visa);
        transaction("expense", 45.10, "2015-05-28 09:00:00", checking)->setNotes(QStringLiteral("Pharmacy"));
        save();
        UserDefaults& defaults = UserDefaults::standard();
        // Marks the guides as seen, as they would otherwise cover the rows in the pictures.
        for (const QString& key : {AccountsViewController::kAddTransactionGuide,
                                   AccountsViewController::kSeeTransactionsGuide,
                                   ExpenseCell::kSwipeGuideKey})
            defaults.setValue(key, true);
    }

    // Grabs the fixture's phone window, so the screen to be shown must already be in it. An
    // existing file of the same name is written over.
    void shoot(const char* name)
    {
        // Rows slide into edit mode in a quarter of a second.
        QElapsedTimer animations;
        animations.start();
        // Events are processed for 300 ms, a little more than the quarter second of the slide, so
        // the picture shows the end position and not a row halfway.
        while (animations.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        settle();
        const QString path = QDir(screenshotDir()).filePath(QString::fromLatin1(name));
        ASSERT_TRUE(window.grab().save(path)) << path.toStdString();
    }

    // Starts each test with a new list in a new navigation controller and keeps the latter, since
    // the tests push, pop and dismiss through it.
    AccountsViewController* showList()
    {
        auto* list = new AccountsViewController(session);
        navigation = new NavigationController(list);
        window.setRootViewController(navigation);
        window.show();
        settle();
        return list;
    }

    Accounts* checking = nullptr;
    Accounts* savings = nullptr;
    NavigationController* navigation = nullptr;
};

TEST_F(AccountsScreenshotTest, AccountListSearchAndGuide)
{
    AccountsViewController* list = showList();
    shoot("accounts-list.png");
    list->editAction();
    shoot("accounts-list-editing.png");
    // The same action switches editing off again before the search begins.
    list->editAction();
    list->searchBar->typeText(QStringLiteral("e"));
    shoot("accounts-search.png");
    list->searchBar->tapCancel();
    // Forgets that one guide was seen. The push and pop that follow make the list appear anew,
    // which is when it decides whether to show a guide.
    UserDefaults::standard().remove(AccountsViewController::kSeeTransactionsGuide);
    navigation->push(new ViewController, false);
    navigation->pop(false);
    shoot("accounts-guide.png");
}

TEST_F(AccountsScreenshotTest, EditorAndTypes)
{
    AccountsViewController* list = showList();
    list->createAccount();
    settle();
    // The editor is modal and sits in its own navigation controller, so it takes two steps to
    // reach.
    auto* editor = qobject_cast<AccountEditViewController*>(
        qobject_cast<NavigationController*>(navigation->presentedViewController())->topViewController());
    ASSERT_TRUE(editor);
    shoot("account-editor-add.png");
    editor->tapRow(2);
    shoot("account-editor-date.png");
    // This row pushes the type picker onto the editor's own stack, where it is looked up below.
    editor->tapRow(3);
    shoot("account-types.png");
    auto* picker = qobject_cast<AccountTypeViewController*>(editor->navigationController()->topViewController());
    ASSERT_TRUE(picker);
    // The picker is put into editing before the type editor is opened from it.
    picker->editBtn();
    picker->add();
    shoot("account-type-editor.png");
}

TEST_F(AccountsScreenshotTest, EditEditorAndRegisters)
{
    AccountsViewController* list = showList();
    // Row 0 is "All", so row 1 is Checking, the account with most of the entries.
    list->mytableview->tapRow(IndexPath::forRow(1, 0));
    shoot("account-register.png");
    auto* reg = qobject_cast<AccountTranscationViewController*>(navigation->topViewController());
    ASSERT_TRUE(reg);
    reg->mytableview->swipeRow(IndexPath::forRow(1, 0));
    shoot("account-register-swiped.png");
    // The swiped row is closed before the editor opens over the register.
    reg->mytableview->closeSwipe();
    reg->editAccount();
    shoot("account-editor-edit.png");
    // The modal editor goes first and the register after it, both without animation, so that the
    // list is on top again for the next tap.
    navigation->dismissModal(false);
    navigation->pop(false);
    settle();
    list->mytableview->tapRow(IndexPath::forRow(0, 0));
    shoot("account-register-all.png");
}

} // namespace

namespace {

TEST_F(AccountsScreenshotTest, TabletEditorSheet)
{
    TabletArt::registerImages();
    // The fixture's window has the phone's size, so a separate one is needed here. For the same
    // reason the picture is grabbed and saved by hand: shoot() would photograph the phone window.
    Window tablet(Window::tabletSize(Orientation::Portrait));
    auto* root = new NavigationController(new ViewController);
    tablet.setRootViewController(root);
    tablet.show();
    auto* editor = new ipad_AccountEditViewController(session);
    // The mode and the account are handed over before the editor is presented, so that it can fill
    // its fields from them when it loads.
    editor->form.typeOftodo = AccountForm::kIpadEdit;
    editor->form.accounts = savings;
    auto* sheet = new NavigationController(editor);
    // The style is set before presenting, as it decides how the sheet is laid over the root
    // controller.
    sheet->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
    root->presentModal(sheet, false);
    settle();
    const QString path = QDir(screenshotDir()).filePath(QStringLiteral("tablet-account-editor.png"));
    ASSERT_TRUE(tablet.grab().save(path));
}

} // namespace
