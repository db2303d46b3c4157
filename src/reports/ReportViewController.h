#pragma once

#include <QList>

#include "kit/ViewController.h"
#include "reports/RepPreview.h"
#include "reports/ReportRectDelegate_Iphone.h"

class ImageButton;
class QLabel;
class QScrollArea;
class ReportPageDots;
class Session;

// The phone's report home ("Report"), presented over the overview in a
// navigation controller of its own. Two pages side by side: the four report
// kinds, each pushing its filter screen, and the saved reports that the
// store holds, newest first, as tiles two by two per page with page dots; a
// tile opens its report's preview. The switch above slides between the pages
// in half a second. "Done" closes the home.
class ReportViewController : public ViewController, public ReportRectDelegate_Iphone
{
    Q_OBJECT
public:
    static constexpr int kTilesPerPage = 4;

    explicit ReportViewController(Session& session, QObject* parent = nullptr);

    ImageButton* moduleBtn = nullptr;
    ImageButton* savedRepBtn = nullptr;
    QWidget* moduleView = nullptr;
    QWidget* savedRepView = nullptr;
    QScrollArea* savedRepScrollView = nullptr;
    ReportPageDots* scrollViewPageControl = nullptr;
    ImageButton* expenseBtn = nullptr;
    ImageButton* cfBtn = nullptr;
    ImageButton* billBtn = nullptr;
    ImageButton* budgetBtn = nullptr;
    QList<RepPreview> repPreiewList;

    // The saved reports of the four kinds, newest first, laid out as tiles.
    void getAllReportPreviewData();
    void setScrollViewByRepData();
    void scrollViewDidScroll();
    void ReportRectDelegate(const RepPreview& preview) override;

public slots:
    void back() override;
    void moduleBtnAction();
    void savedRepBtnAction();
    void expVSincBtnAction();
    void cashflowBtnAction();
    void budgetBtnAction();
    void billBtnAction();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    void initNavBarStyle();
    void initBtnControlStyle();
    void getAllTransactionRepData();
    void getAllCashFlowRepData();
    void getAllBillRepData();
    void getAllBudgetRepData();
    // Slides the kinds page to x and the saved page beside it.
    void slidePages(int moduleX, int savedX);
    void pushFilter(ViewController* filter);

    Session& m_session;
    QLabel* m_noSavedReports = nullptr;
};
