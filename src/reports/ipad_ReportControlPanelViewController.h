#pragma once

#include <QSize>

#include "kit/ActionSheetDelegate.h"
#include "kit/DelegatePointer.h"
#include "kit/PopoverDelegate.h"
#include "kit/ViewController.h"
#include "reports/ReportControlPanelRefresh.h"
#include "reports/ReportScreenOpener.h"
#include "reports/ReportSettingControls.h"

class Popover;
class SegmentedControl;
class Session;

// The report screen's side panel in portrait, in a popover: a segmented
// control for the kind over that kind's settings. It holds no settings of its
// own: each time it appears it copies the screen's, and every choice made in
// it goes into the screen's controls and its own at once, so the generators
// always read the screen. Its range lists and pickers open in the second
// popover slot and stay open on a tap outside.
class ipad_ReportControlPanelViewController : public ViewController,
                                              public ReportSettingControls,
                                              public ReportControlPanelRefresh,
                                              public PopoverDelegate,
                                              public ActionSheetDelegate
{
    Q_OBJECT
public:
    explicit ipad_ReportControlPanelViewController(Session& session, QObject* parent = nullptr);

    static QSize contentSizeForViewInPopover() { return QSize(320, 698); }
    // The bar title of each segment.
    static QString titleOfKind(int kind);

    DelegatePointer<ReportScreenOpener> iReportViewController;
    SegmentedControl* typeReportSeg = nullptr;

    // Copies the screen's kind and settings into the panel.
    void reFlashTableViewData() override;
    void typeReportSegValueChangeAction();

    void tranDateTypeBtnAction() { onRow(Row::TranDate); }
    void cashDateTypeBtnAction() { onRow(Row::CashDate); }
    void billDateTypeBtnAction() { onRow(Row::BillDate); }
    void transelectAccountBtnAction() { onRow(Row::TranAccounts); }
    void transelectCategoryBtnAction() { onRow(Row::TranCategories); }
    void billAccountBtnAction() { onRow(Row::BillCategories); }
    void budgetSelectBtnAction() { onRow(Row::BudgetSelect); }
    // A choice written on both sides.
    void radioAction(Radio radio, int index);
    void toggleAction(Toggle toggle);
    // Draws the kind's report on the screen and closes the panel.
    void generateAction(int kind);

    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;
    bool popoverControllerShouldDismissPopover(Popover*) override { return false; }

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void onRow(Row row);
    void showKind(int kind);
    void presentInSubSlot(ViewController* list, Row row);

    Session& m_session;
};
