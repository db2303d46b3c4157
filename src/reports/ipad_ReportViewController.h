#pragma once

#include <QDateTime>
#include <QPointer>

#include <memory>

#include "kit/ActionSheetDelegate.h"
#include "kit/PopoverDelegate.h"
#include "reports/ReportKind.h"
#include "reports/ReportScreenOpener.h"
#include "reports/ReportSettingControls.h"
#include "reports/ReportTarget.h"
#include "screens/TabletModuleViewController.h"
#include "screens/common/PickerOpeners.h"
#include "services/AccountSelect.h"
#include "services/BudgetSelect.h"
#include "services/CategorySelect.h"

class ActivityIndicatorView;
class DesktopMailComposer;
class ImageButton;
class MailComposer;
class Popover;
class QLabel;
class ReportPageArea;
class ViewController;

// The tablet's Reports module: a column of four kind buttons, the side panel
// with the current kind's settings and its generate button, the page area
// with the kind's last report, and the mail button. In portrait the column
// and the side panel give way to the panel button, which opens the control
// panel (ipad_ReportControlPanelViewController) mirroring the side panel.
//
// The screen holds every report setting in its controls (ReportSettingControls)
// and in the pick lists and dates below; the pickers, the range lists, the
// custom range popover and the control panel write into them, and the
// generators read them. Each kind keeps its last file and page count for
// this run, so switching back to a kind shows its last pages again.
class ipad_ReportViewController : public TabletModuleViewController,
                                  public ReportDateRangeOpener,
                                  public ReportSettingControls,
                                  public ReportScreenOpener,
                                  public PopoverDelegate,
                                  public ActionSheetDelegate
{
    Q_OBJECT
public:
    explicit ipad_ReportViewController(Session& session, QObject* parent = nullptr);
    ~ipad_ReportViewController() override;

    ImageButton* transcationBtn = nullptr;
    ImageButton* cashFlowBtn = nullptr;
    ImageButton* billBtn = nullptr;
    ImageButton* budgetBtn = nullptr;
    QWidget* controlPanelView = nullptr;
    QLabel* controlPanelTitle = nullptr;
    ImageButton* emailBtn = nullptr;
    ImageButton* showReportPanel_V = nullptr;
    ActivityIndicatorView* indicatorView = nullptr;
    ReportPageArea* theScrollView = nullptr;
    QLabel* pdfBgImageView = nullptr;
    QLabel* leftViewBG = nullptr;
    QLabel* leftLineViewBG = nullptr;
    QLabel* rightViewBG = nullptr;
    QLabel* rightLineViewBG = nullptr;

    int pdfTranPageCount = 0;
    int pdfCFPageCount = 0;
    int pdfBillPageCount = 0;
    int pdfBudgetPageCount = 0;
    bool isV = false;

    AccountSelectList tranAccountSelectArray;
    CategorySelectList tranCategorySelectArray;
    CategorySelectList billCategorySelectArray;
    BudgetSelectList budgetSelectArray;
    QDateTime tranStartDate;
    QDateTime tranEndDate;
    QDateTime cashStartDate;
    QDateTime cashEndDate;
    QDateTime billStartDate;
    QDateTime billEndDate;

    // ReportScreenOpener: the pick lists and the controls, for the popovers
    // this screen opens.
    AccountSelectList tranAccountSelection() const override { return tranAccountSelectArray; }
    CategorySelectList tranCategorySelection() const override { return tranCategorySelectArray; }
    CategorySelectList billCategorySelection() const override { return billCategorySelectArray; }
    BudgetSelectList budgetSelection() const override { return budgetSelectArray; }
    void copySettingsInto(ReportSettingControls& mirror) const override { mirror.copyChoicesFrom(*this); }
    void chooseSetting(Radio radio, int index) override { choose(radio, index); }
    void setSettingToggle(Toggle toggle, bool on) override { setToggle(toggle, on); }
    void setSheetChoice(int kind, const QString& choice) override;

    // Where the mail goes; none: the desktop's mail program (tests set a fake).
    MailComposer* mailComposer = nullptr;

    // The kind whose button is selected (ReportSettingControls::Kind), -1 for none.
    int currentKind() const override;
    ImageButton* kindButton(int kind) const;
    int& pageCount(int kind);
    QString reportPath(int kind) const;

    // Brings the pick lists up to date with the store, keeping each record's
    // tick (new records come in ticked), and, for each dated kind whose name is
    // not "Custom", the dates of the name; then shows every range as text.
    void reFlashTableViewData() override;
    void reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView, double withDuration) override;

    // The custom range popover for "REPORT_TRANSCATION", "REPORT_CASHFLOW" or
    // "REPORT_BILL", anchored beside that kind's range row; another name
    // shows nothing.
    void showCustomDateRangeViewByModule(const QString& module) override;
    // The range name label of a module ("REPORT_TRANSCATION", ...), or null.
    QLabel* dateTypeLabel(const QString& module) const;
    void chooseRangeName(const QString& module, const QString& name) override;

    void setReportRange(Report report, const QDateTime& start, const QDateTime& end) override;
    void setDateTypeCaption(Report report, const QString& text) override;

    // The kind buttons (landscape).
    void transcationBtnAction() { kindBtnAction(Transactions); }
    void cashFlowBtnAction() { kindBtnAction(CashFlow); }
    void billBtnAction() { kindBtnAction(Bills); }
    void budgetBtnAction() { kindBtnAction(Budgets); }
    // Selects the kind's button and shows its settings view, nothing else
    // (the control panel's segments).
    void selectKind(int kind) override;

    // Hide the mail button, start the spinner and draw the kind's report on
    // the next turn of the run loop.
    void transcationGenReportBtnAction() { generateReport(Transactions); }
    void cashFlowGenReportBtnAction() { generateReport(CashFlow); }
    void billGenReportBtnAction() { generateReport(Bills); }
    void budgetGenReportBtnAction() { generateReport(Budgets); }
    void generateReport(int kind) override;
    // Draws the kind's report from the settings and lays its pages out.
    void handleGenReport(int kind);
    // Lays the kind's last report out in the page area for the orientation
    // in force; false when there is no page to show.
    bool layOutPages(int kind);

    void emailBtnAction();
    void showReportPanelAction();
    void tranDateTypeBtnAction() { openRangeList(Report::Transactions); }
    void cashDateTypeBtnAction() { openRangeList(Report::CashFlow); }
    void billDateTypeBtnAction() { openRangeList(Report::Bills); }
    void transelectAccountBtnAction() { openPicker(Row::TranAccounts); }
    void transelectCategoryBtnAction() { openPicker(Row::TranCategories); }
    void billAccountBtnAction() { openPicker(Row::BillCategories); }
    void budgetSelectBtnAction() { openPicker(Row::BudgetSelect); }
    void tranSortBtnAction() { showChoiceSheet(Transactions); }
    void cashColumnBtnAction() { showChoiceSheet(CashFlow); }
    void billSortBtnAction() { showChoiceSheet(Bills); }

    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;

    // The settings of the report that a generate button draws.
    ReportTarget target() const;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void reloadFromStore() override { reFlashTableViewData(); }

private:
    // For each dated kind whose name is not "Custom", the dates of the name;
    // then every range as text.
    void refreshRanges();
    void kindBtnAction(int kind);
    void onRow(Row row);
    void openRangeList(Report report);
    void openPicker(Row row);
    void showChoiceSheet(int kind);
    // A popover of the first slot with its content in a navigation controller.
    Popover* presentInFirstSlot(ViewController* content, const QSize& size, const QRect& anchor, int arrow);
    QRect rowAnchor(Row row);
    void showNoFileAlert();
    MailComposer& composer();

    QLabel* m_portraitTitle = nullptr; // the current kind beside the panel button
    QLabel* m_emptyNote = nullptr; // over the page background while no page is shown
    std::unique_ptr<DesktopMailComposer> m_desktopMail;
};
