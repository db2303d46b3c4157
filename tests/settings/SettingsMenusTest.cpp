/*
 * Taps through the settings menus of both devices and checks which screen a row brings up, what is
 * handed to mail or the desktop, and what closing the menu does. The phone menu is a navigation
 * presented over a plain screen, so a row is judged by the controller then on top. The tablet
 * sheet is a split container, so a row is judged by the page in its detail pane. Mail goes to a
 * fake composer and https addresses to a recording handler. Calls that reach the main screen are
 * read from `root.calls`.
 */
#include <QDesktopServices>
#include <gtest/gtest.h>

#include "FakeMailComposer.h"
#include "SettingsTestFixture.h"
#include "categories/SettingCategoryViewController.h"
#include "categories/SettingPayeeViewController.h"
#include "categories/ipad_SettingCategoryViewController.h"
#include "kit/TableView.h"
#include "kit/WebView.h"
#include "model/Payee.h"
#include "settings/BackUpAndRestoreViewController.h"
#include "settings/EmailViewController.h"
#include "settings/HelpViewController.h"
#include "settings/SettingGeneralViewController.h"
#include "settings/SettingViewController.h"
#include "settings/VRSplitViewController.h"
#include "settings/ipad_CusSettingCell.h"
#include "settings/ipad_EmailViewController.h"
#include "settings/ipad_HelpViewController.h"
#include "settings/ipad_SettingGeneralViewController.h"
#include "settings/ipad_SettingSupportsViewController.h"
#include "settings/ipad_SettingViewController.h"

namespace {

// Takes what the program asks the desktop to open.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    // Qt finds the handler by the slot name given as text and passes it the address, so renaming
    // `open` would still compile but break the recording. Other schemes are not caught.
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    // The handler is registered for the whole process, so it is removed here to give later tests
    // the normal behaviour for https.
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// Feedback address first, review page second. A default-made SupportLinks serves as the case where
// neither is set.
const SupportLinks kLinks{QStringLiteral("feedback@zentrova.example"), QUrl(QStringLiteral("https://zentrova.example/review"))};

// The phone helpers fill `menu` and `menuNavigation`, the tablet helpers fill `split` and `list`.
// Call openPhoneMenu() or openTabletSheet() before using them.
class SettingsMenusTest : public SettingsScreenTest
{
protected:
    // The phone's menu presented over a screen, as the overview presents it.
    void openPhoneMenu()
    {
        auto* overview = new ViewController;
        window.setRootViewController(overview);
        window.show();
        overview->presentModal(SettingViewController::inNavigation(session), false);
        settle();
        // inNavigation() makes the menu itself, so the test has to dig it out of the presented
        // navigation before it can set the links and swap the composer.
        menuNavigation = qobject_cast<NavigationController*>(overview->presentedViewController());
        menu = qobject_cast<SettingViewController*>(menuNavigation->topViewController());
        menu->links = kLinks;
        menu->mailComposer.replacement = &mail;
    }
    // Takes the section first, while IndexPath::forRow() takes the row first: tapPhoneRow(2, 1)
    // taps forRow(1, 2). When a row opens nothing, the result is the menu itself.
    ViewController* tapPhoneRow(int section, int row)
    {
        menu->tableView->tapRow(IndexPath::forRow(row, section));
        settle();
        return menuNavigation->topViewController();
    }

    // Needed between two phone rows, so that the next tap starts with the menu on top and its
    // result is not a screen left from before.
    void backToMenu()
    {
        menuNavigation->popToRoot(false);
        settle();
    }

    // The tablet's sheet: the list in the container's master pane.
    void openTabletSheet()
    {
        window.resize(Window::tabletSize(Orientation::Landscape));
        auto* main = new ViewController;
        window.setRootViewController(main);
        window.show();
        split = new VRSplitViewController;
        list = new ipad_SettingViewController(session);
        split->setMasterViewController(new NavigationController(list));
        split->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
        main->presentModal(split, false);
        settle();
    }
    // The page on display in the detail pane.
    ViewController* detailPage()
    {
        // Gives the first page of the pane's navigation, not the top one, so a page pushed over it
        // goes unnoticed. Null when the pane holds no navigation or the navigation is empty.
        auto* navigation = qobject_cast<NavigationController*>(split->detailViewController());
        return navigation ? navigation->viewControllers().value(0) : nullptr;
    }
    ViewController* tapTabletRow(int row)
    {
        list->mytableView->tapRow(IndexPath::forRow(row, 0));
        settle();
        return detailPage();
    }
    // True for anything presented in the window, not for the settings sheet alone.
    bool sheetShown() { return !window.presentedViewControllers().isEmpty(); }

    FakeMailComposer mail;
    NavigationController* menuNavigation = nullptr;
    SettingViewController* menu = nullptr;
    // A QPointer turns null when the container is deleted, which lets a test see that the sheet is
    // gone. `list` is a plain pointer and gives no such sign.
    QPointer<VRSplitViewController> split;
    ipad_SettingViewController* list = nullptr;
};

TEST_F(SettingsMenusTest, EachPhoneRowOpensItsScreenAndDoneClosesTheMenu)
{
    openPhoneMenu();
    EXPECT_EQ(menu->tableView->numberOfSections(), 3);
    EXPECT_TRUE(qobject_cast<SettingGeneralViewController*>(tapPhoneRow(0, 0)));
    backToMenu();
    EXPECT_TRUE(qobject_cast<SettingPayeeViewController*>(tapPhoneRow(0, 1)));
    backToMenu();
    EXPECT_TRUE(qobject_cast<SettingCategoryViewController*>(tapPhoneRow(0, 2)));
    backToMenu();
    EXPECT_TRUE(qobject_cast<BackUpAndRestoreViewController*>(tapPhoneRow(1, 0)));
    backToMenu();
    EXPECT_TRUE(qobject_cast<EmailViewController*>(tapPhoneRow(1, 1)));
    backToMenu();

    // The menu coming back as the top controller means that nothing was pushed.
    EXPECT_EQ(tapPhoneRow(2, 2), menu) << "the version row does nothing";
    EXPECT_EQ(menu->appVerseionLabel->text(), QCoreApplication::applicationVersion());

    menu->showhHelp();
    settle();
    EXPECT_TRUE(qobject_cast<HelpViewController*>(menuNavigation->topViewController()));
    backToMenu();

    menu->back();
    settle();
    EXPECT_FALSE(sheetShown());
}

TEST_F(SettingsMenusTest, OpeningBackupWritesTheMarkerEveryTime)
{
    openPhoneMenu();
    for (int visit = 0; visit < 2; ++visit) {
        // Overwrites the marker before both visits. Otherwise the second pass would find the one
        // left by the first and prove nothing.
        session.actions.perform([&] { session.settings->setOthers(QStringLiteral("something else")); });
        tapPhoneRow(1, 0);
        EXPECT_EQ(inFile([](Setting& s) { return s.others(); }), "Zentrova_v1");
        backToMenu();
    }
}

TEST_F(SettingsMenusTest, FeedbackGoesToTheBuildsAddressAndTheReviewRowOpensItsPage)
{
    OpenedUrls urls;
    openPhoneMenu();
    tapPhoneRow(2, 0);
    // ASSERT and not EXPECT, because the lines below index the first message.
    ASSERT_EQ(mail.sent.size(), 1);
    EXPECT_EQ(mail.sent[0].subject, "Zentrova Feedback");
    EXPECT_EQ(mail.sent[0].toRecipients, QStringList{QStringLiteral("feedback@zentrova.example")});
    EXPECT_TRUE(mail.sent[0].bodyIsHTML);
    EXPECT_TRUE(mail.sent[0].body.startsWith("<html><body>App: "));
    EXPECT_TRUE(mail.sent[0].body.endsWith(" <br/> Feedback here:</body></html>"));
    tapPhoneRow(2, 1);
    EXPECT_EQ(urls.opened, QList<QUrl>{kLinks.reviewAddress});

    // Unset addresses, or no way to send: the rows do nothing.
    menu->links = SupportLinks{};
    tapPhoneRow(2, 0);
    tapPhoneRow(2, 1);
    // The links are put back at the same time, so the lack of a way to send is the one thing that
    // can stop this tap.
    mail.canSend = false;
    menu->links = kLinks;
    tapPhoneRow(2, 0);
    // Still one message and one opened address, both from the taps at the start; the later taps
    // added none.
    EXPECT_EQ(mail.sent.size(), 1);
    EXPECT_EQ(urls.opened.size(), 1);
}

TEST_F(SettingsMenusTest, TheTabletSheetStartsOnGeneralAndEachRowShowsItsPageMadeOncePerSheet)
{
    openTabletSheet();
    ASSERT_TRUE(qobject_cast<ipad_SettingGeneralViewController*>(detailPage()));
    EXPECT_EQ(list->mytableView->indexPathForSelectedRow(), IndexPath::forRow(0, 0));
    EXPECT_EQ(list->GeneralCell->stringLabel->text(), "General");
    // isVisibleTo() asks whether the line would show if its cell did, so the answer does not
    // depend on the rest of the window.
    EXPECT_FALSE(list->GeneralCell->line1->isVisibleTo(list->GeneralCell));
    EXPECT_TRUE(list->SupportCell->line3->isVisibleTo(list->SupportCell));
    EXPECT_EQ(detailPage()->view()->parentWidget()->geometry(), VRSplitViewController::detailFrame());

    // The order differs from the phone: here categories come before payees, while the phone menu
    // has payees first.
    EXPECT_TRUE(qobject_cast<ipad_SettingCategoryViewController*>(tapTabletRow(1)));
    EXPECT_TRUE(qobject_cast<ipad_SettingPayeeViewController*>(tapTabletRow(2)));
    EXPECT_TRUE(qobject_cast<ipad_EmailViewController*>(tapTabletRow(3)));
    ViewController* backup = tapTabletRow(4);
    ASSERT_TRUE(qobject_cast<BackUpAndRestoreViewController*>(backup));
    EXPECT_TRUE(list->backUpAndRestoreViewController->isIpad);
    EXPECT_EQ(inFile([](Setting& s) { return s.others(); }), "Zentrova_v1");
    EXPECT_TRUE(qobject_cast<ipad_SettingSupportsViewController*>(tapTabletRow(5)));
    // Compares pointers, not just types: going to Support and back must give the page made on the
    // first tap.
    EXPECT_EQ(tapTabletRow(4), backup) << "the same backup page again";
    EXPECT_EQ(tapTabletRow(0), list->generalController);
}

// Opens three sheets in turn: one with no change, one with a saved switch and one with a flag on
// the payee page. The main screen is to be refreshed after the last two but not after the first.
TEST_F(SettingsMenusTest, TabletDoneRefreshesTheModuleOnlyAfterAChangeAndClosesTheSheet)
{
    openTabletSheet();
    list->cancel();
    settle();
    EXPECT_TRUE(root.calls.isEmpty());
    EXPECT_FALSE(sheetShown());

    openTabletSheet();
    flip(list->generalController->payeeNameSwitch);
    list->cancel();
    settle();
    EXPECT_EQ(root.calls, QStringList{QStringLiteral("reFlashShownModuleAfterSettings")});
    EXPECT_FALSE(sheetShown());

    // Cleared so that the count at the end covers the third sheet alone.
    root.calls.clear();
    openTabletSheet();
    EXPECT_FALSE(list->generalController->needReflsh) << "a new sheet, new pages";
    tapTabletRow(2);
    // This flag sits on the payee page and not on the general page, so cancel() has to take both
    // into account.
    qobject_cast<SettingPayeeViewController*>(list->payeeViewController)->needReflsh = true; // a payee was opened
    list->cancel();
    settle();
    EXPECT_EQ(root.calls.size(), 1);
}

TEST_F(SettingsMenusTest, HelpShowsOnlyOnceItsPageHasLoaded)
{
    for (const bool tablet : {false, true}) {
        HelpViewController* help = tablet ? new ipad_HelpViewController : new HelpViewController;
        window.setRootViewController(new NavigationController(help));
        window.show();
        // Checked straight after show(), with no settle() between, while the page is still
        // loading. The viewport stays hidden until the load is done.
        EXPECT_FALSE(help->webView->viewport()->isVisibleTo(help->webView)) << "still loading";
        EXPECT_TRUE(help->webView->isLoading());
        settle();
        EXPECT_TRUE(help->webView->viewport()->isVisibleTo(help->webView));
        EXPECT_TRUE(help->webView->toPlainText().contains(QStringLiteral("Getting started")));
        EXPECT_EQ(help->webView->source().fileName(), tablet ? "Zentrova_iPad.html" : "Zentrova.html");
    }
}

TEST_F(SettingsMenusTest, TabletHelpClosesTheSettingsSheetFirstAndReturnsToTheMainScreen)
{
    openTabletSheet();
    auto* support = static_cast<ipad_SettingSupportsViewController*>(tapTabletRow(5));
    // Tapped first as a contrast: the sheet must survive this row, so its end below is the work of
    // the help row.
    support->tableView->tapRow(IndexPath::forRow(2, 0));
    settle();
    EXPECT_TRUE(split) << "the version row does nothing";
    support->tableView->tapRow(IndexPath::forRow(3, 0));
    settle();
    EXPECT_FALSE(split) << "the settings sheet is gone";
    EXPECT_EQ(root.calls, QStringList{QStringLiteral("presentSheet 500x544")});
    // The help is presented by the main screen, recorded as a sheet of 500 by 544, since the split
    // container that held the support page no longer exists.
    auto* help = qobject_cast<NavigationController*>(root.sheets.back().get());
    ASSERT_TRUE(help);
    EXPECT_TRUE(qobject_cast<ipad_HelpViewController*>(help->topViewController()));
}

} // namespace

#include "SettingsMenusTest.moc"
