#include "budgets/ipad_BudgetEditViewController_New.h"

#include <QFontMetrics>
#include <QLayout>

#include "kit/Fonts.h"
#include "kit/TableAppearance.h"
#include "kit/TableViewCell.h"
#include "kit/TextField.h"
#include "screens/TabletArt.h"
#include "screens/TabletModuleViewController.h"

void ipad_BudgetEditViewController_New::viewDidLoad()
{
    BudgetEditViewController_New::viewDidLoad();
    // The tablet's sheet holds the amount row's caption whole beside any
    // amount: the field begins a gap after it. (On the phone's narrow row the
    // caption gives way to the figure.)
    if (QLayout* row = amountCell->contentView()->layout()) {
        constexpr int kCaptionGap = 9;
        const int captionEnd = TableAppearance::separatorInset
                               + QFontMetrics(Fonts::system(17)).horizontalAdvance(amountCell->text());
        const QMargins margins = row->contentsMargins();
        row->setContentsMargins(captionEnd + kCaptionGap, margins.top(), margins.right(), margins.bottom());
    }
    amountText->becomeFirstResponder();
}

void ipad_BudgetEditViewController_New::didSave()
{
    if (iBudgetViewController)
        iBudgetViewController->reFlashTableViewData();
}

void ipad_BudgetEditViewController_New::showBar()
{
    TabletArt::showTabletBar(this);
}
