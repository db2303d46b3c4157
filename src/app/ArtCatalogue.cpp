/*
 * Calls the registration function of each art file in turn, so that one call makes their images
 * available by name. A new art file needs its include and its call here, or its images stay
 * unregistered by this function.
 */
#include "app/ArtCatalogue.h"

#include "analysis/OverviewArt.h"
#include "analysis/SpendingPopoverArt.h"
#include "analysis/SpendingViews.h"
#include "bills/BillEditPanel.h"
#include "bills/BillsArt.h"
#include "bills/RemindArt.h"
#include "budgets/BudgetArt.h"
#include "budgets/ipad_BudgetArt.h"
#include "categories/ParentCategoryPicker.h"
#include "reports/ReportScreensArt.h"
#include "screens/CategoryIconArt.h"
#include "screens/PhoneArt.h"
#include "screens/TabletArt.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/PickerArt.h"
#include "transactions/SplitCategoryCell.h"
#include "widgets/MoxArt.h"
#include "widgets/WidgetArtwork.h"

namespace ArtCatalogue {

void registerAll()
{
    // The shells and the drawn widgets.
    PhoneArt::registerImages();
    // Each call is independent and returns nothing, so a refused name does not stop the ones after
    // it. Clashes have to be looked up in Images::clashes() afterwards.
    TabletArt::registerImages();
    WidgetArtwork::registerImages();
    MoxArt::registerImages();
    CategoryIconArt::registerImages();
    // What the screens of several subsystems share, then each subsystem's own.
    PickerArt::registerImages();
    SplitCategoryCell::registerImages();
    AccountsArt::registerImages();
    ParentCategoryPicker::registerImages();
    OverviewArt::registerImages();
    SpendingViews::registerImages();
    SpendingPopoverArt::registerImages();
    BudgetArt::registerImages();
    ipad_BudgetArt::registerImages();
    BillsArt::registerImages();
    RemindArt::registerImages();
    BillEditPanel::registerImages();
    ReportScreensArt::registerImages();
}

} // namespace ArtCatalogue
