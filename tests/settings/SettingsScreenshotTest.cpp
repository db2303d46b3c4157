/*
 * Opens the settings screens one after another and saves a picture of each, for the phone and for
 * the tablet. The pictures are not compared with anything; they are for a person to look at, and
 * picture() writes none when no directory is set. The images are registered before any screen is
 * made, and settle() comes before every picture so that it shows the finished layout.
 */
#include <gtest/gtest.h>

#include "SettingsTestFixture.h"
#include "kit/Images.h"
#include "kit/NavigationBar.h"
#include "kit/TableView.h"
#include "settings/CurrencyTable.h"
#include "settings/CurrencyTypeViewController.h"
#include "settings/SettingGeneralViewController.h"
#include "settings/SettingViewController.h"
#include "settings/VRSplitViewController.h"
#include "settings/ipad_CurrencyTypeViewController.h"
#include "settings/ipad_SettingViewController.h"
#include "screens/PhoneArt.h"
#include "screens/TabletArt.h"

namespace {

using SettingsScreenshotTest = PictureTest<SettingsScreenTest>;

// The currency list scrolled to show a currency's row in its middle.
void showRow(CurrencyTypeViewController* list, const QString& currency)
{
    // The row is looked up by the full "sign - name" text, the same form the settings store, in
    // the list's section 0.
    list->tableView->scrollToRowAtIndexPath(IndexPath::forRow(CurrencyTable::shared().rowOf(currency), 0),
                                            TableView::ScrollPosition::Middle);
}

TEST_F(SettingsScreenshotTest, PhoneMenuGeneralAndCurrency)
{
    PhoneArt::registerImages();
    auto* overview = new ViewController;
    window.setRootViewController(overview);
    window.show();
    NavigationController* navigation = SettingViewController::inNavigation(session);
    overview->presentModal(navigation, false);
    settle();
    picture("settings_menu_phone.png");

    navigation->push(new SettingGeneralViewController(session), false);
    settle();
    picture("settings_general_phone.png");

    auto* list = new CurrencyTypeViewController(session);
    // Set by hand before the push, because the list is made here and not by the currency row,
    // which would have passed it on.
    list->selectedCurrency = session.settings->currency();
    navigation->push(list, false);
    settle();
    picture("settings_currency_phone.png");
    // The rial sign is a right-to-left character, so this row shows how mixed directions are laid
    // out.
    showRow(list, QString::fromUtf8("\uFDFC - Iranian Rial"));
    settle();
    picture("settings_currency_rial_phone.png");
}

TEST_F(SettingsScreenshotTest, TabletSheetGeneralAndCurrency)
{
    TabletArt::registerImages();
    window.resize(Window::tabletSize(Orientation::Landscape));
    auto* main = new ViewController;
    window.setRootViewController(main);
    window.show();
    auto* split = new VRSplitViewController;
    auto* list = new ipad_SettingViewController(session);
    split->setMasterViewController(new NavigationController(list));
    split->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
    main->presentModal(split, false);
    // Both frames are 560 by 620, which is the master's 230, the divider's 1 and the detail pane's
    // 329; just the position differs.
    window.setSheetFrames(split, QRect(110, 200, 560, 620), QRect(232, 74, 560, 620));
    settle();
    picture("settings_general_tablet.png");

    list->showPage(ipad_SettingViewController::General);
    auto* currency = new ipad_CurrencyTypeViewController(session);
    currency->selectedCurrency = session.settings->currency();
    // Pushed on the detail pane's navigation, so the currency list replaces the general page while
    // the menu stays in view at the left.
    qobject_cast<NavigationController*>(split->detailViewController())->push(currency, false);
    settle();
    picture("settings_currency_tablet.png");
    showRow(currency, QString::fromUtf8("\uFDFC - Iranian Rial"));
    settle();
    picture("settings_currency_rial_tablet.png");

    list->showPage(ipad_SettingViewController::Support);
    settle();
    picture("settings_support_tablet.png");
}

} // namespace
