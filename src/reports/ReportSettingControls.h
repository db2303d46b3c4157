#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ImageButton;
class QLabel;
class QPushButton;
class QWidget;

// The settings of the tablet's four report kinds, held by the controls that
// show them: a radio choice is the selected state of its buttons, a named
// choice the text of its label. The report screen's side panel and the
// portrait control panel each hold one set under the same names, built here
// from one layout; the report drawers read the screen's set.
//
//   controls.buildSettingViews(parent, ReportSettingControls::sidePanelLook(), handlers);
//   controls.choose(ReportSettingControls::Radio::TranOrder, 1); // descending, labels recoloured
//   controls.tranSortString->text();                             // "Account"
class ReportSettingControls
{
public:
    // The kinds in the order of the control panel's segments.
    enum Kind { Transactions = 0, CashFlow = 1, Bills = 2, Budgets = 3 };
    static constexpr int kKindCount = 4;

    enum class Radio { TranType, TranOrder, CashType, BillType, BillOrder, BudgetState, BudgetIncExc };
    enum class Toggle { IncludeTransactions, IncludeHistory };
    // The rows that open a list, a picker or a choice sheet.
    enum class Row { TranDate, TranSort, TranAccounts, TranCategories, CashDate, CashColumn, BillDate, BillSort,
                     BillCategories, BudgetSelect };

    // How one set looks: its width, radio images and text colours. A radio
    // label is drawn in `chosen` when its button is selected, else in
    // `typeOther` (type groups) or `orderOther` (the other groups).
    struct Look
    {
        int width;
        QString radioImage;
        QString radioSelectedImage;
        QColor background;
        QColor text;    // captions and row texts
        QColor subtext; // range texts
        QColor chosen;
        QColor typeOther;
        QColor orderOther;
    };
    static Look sidePanelLook();
    static Look controlPanelLook();

    // What the controls do, told to their owner.
    struct Handlers
    {
        std::function<void(Radio, int)> radio;
        std::function<void(Toggle)> toggle;
        std::function<void(Row)> row;
        std::function<void(int kind)> generate;
    };

    QWidget* transcationView = nullptr;
    QWidget* cashFlowView = nullptr;
    QWidget* billView = nullptr;
    QWidget* budgetView = nullptr;
    QPushButton* transcationGenReportBtn = nullptr;
    QPushButton* cashFlowGenReportBtn = nullptr;
    QPushButton* billGenReportBtn = nullptr;
    QPushButton* budgetGenReportBtn = nullptr;

    ImageButton* tranTypeAllBtn = nullptr;
    ImageButton* tranTypeExpenseBtn = nullptr;
    ImageButton* tranTypeIncomeBtn = nullptr;
    QLabel* tranTypeAllString = nullptr;
    QLabel* tranTypeExpenseString = nullptr;
    QLabel* tranTypeIncomeString = nullptr;
    QPushButton* tranDateTypeBtn = nullptr;
    QLabel* tranDateTypeString = nullptr;
    QLabel* tranDateRangeString = nullptr;
    QPushButton* tranSortBtn = nullptr;
    QLabel* tranSortString = nullptr;
    ImageButton* tranOrderAscBtn = nullptr;
    ImageButton* tranOrderDescBtn = nullptr;
    QLabel* tranOrderAscLabel = nullptr;
    QLabel* tranOrderDescLabel = nullptr;
    QPushButton* transelectAccountBtn = nullptr;
    QLabel* transelectAccountString = nullptr;
    QPushButton* transelectCategoryBtn = nullptr;
    QLabel* transelectCategoryString = nullptr;

    ImageButton* cashTypeAllBtn = nullptr;
    ImageButton* cashTypeExpenseBtn = nullptr;
    ImageButton* cashTypeIncomeBtn = nullptr;
    QLabel* cashTypeAllString = nullptr;
    QLabel* cashTypeExpenseString = nullptr;
    QLabel* cashTypeIncomeString = nullptr;
    QPushButton* cashDateTypeBtn = nullptr;
    QLabel* cashDateTypeString = nullptr;
    QLabel* cashDateRangeString = nullptr;
    QPushButton* cashColumnBtn = nullptr;
    QLabel* cashColumnString = nullptr;

    ImageButton* billTypeAllBtn = nullptr;
    ImageButton* billTypeExpenseBtn = nullptr;
    ImageButton* billTypeIncomeBtn = nullptr;
    QLabel* billTypeAllString = nullptr;
    QLabel* billTypeExpenseString = nullptr;
    QLabel* billTypeIncomeString = nullptr;
    QPushButton* billDateTypeBtn = nullptr;
    QLabel* billDateTypeString = nullptr;
    QLabel* billDateRangeString = nullptr;
    QPushButton* billSortBtn = nullptr;
    QLabel* billSortString = nullptr;
    ImageButton* billSortAscBtn = nullptr;
    ImageButton* billSortDescBtn = nullptr;
    QLabel* billSortAscLabel = nullptr;
    QLabel* billSortDescLabel = nullptr;
    QPushButton* billAccountBtn = nullptr;
    QLabel* billAccountString = nullptr;

    ImageButton* budgetTypeAllBtn = nullptr;
    ImageButton* budgetTypeCurrentBtn = nullptr;
    ImageButton* budgetTypeUpcomingBtn = nullptr;
    ImageButton* budgetTypeOutBtn = nullptr;
    QPushButton* budgetSelectBtn = nullptr;
    QLabel* budgetSelectString = nullptr;
    ImageButton* budgetIncBtn = nullptr;
    ImageButton* budgetExcBtn = nullptr;
    ImageButton* budgetIncTranBtn = nullptr;
    QLabel* budgetIncTranSelect = nullptr;
    ImageButton* budgetIncHistoryBtn = nullptr;
    QLabel* budgetIncHistorySelect = nullptr;

    // Makes the four settings views as children of `parent`, in their
    // starting state (the transaction view shown): every type "All", ranges
    // "This Month", grouped by "Account" or by "Status", columns by "Month",
    // ascending, every budget state, ticked budgets included, no toggle on.
    void buildSettingViews(QWidget* parent, const Look& look, const Handlers& handlers);

    QWidget* settingsView(int kind) const;
    QPushButton* genReportBtn(int kind) const;
    // Shows the kind's settings view and hides the other three.
    void showSettingsView(int kind);
    void hideSettingsViews();

    QList<ImageButton*> radioButtons(Radio radio) const;
    QList<QLabel*> radioLabels(Radio radio) const;
    // The selected button's index; -1 with none selected.
    int selectedIndex(Radio radio) const;
    // Selects one button of the group, deselects the others and colours the
    // labels in this set's look.
    void choose(Radio radio, int index);
    ImageButton* toggleButton(Toggle toggle) const;
    QLabel* toggleCheck(Toggle toggle) const;
    // Sets the toggle and shows its check image exactly when it is on.
    void setToggle(Toggle toggle, bool on);
    QPushButton* rowButton(Row row) const;
    // The range name label of a range row.
    QLabel* dateNameLabel(Row row) const;

    // The choices of the three choice sheets, by kind (none for budgets), the
    // kind whose sheet a row opens (-1 for none), and the label a kind's
    // sheet writes into.
    static QStringList sheetChoices(int kind);
    static int sheetKind(Row row);
    QLabel* sheetLabel(int kind) const;

    // Takes every choice and text of `other` (the panel mirrors the screen):
    // selected states, range names and texts, sort and column names,
    // captions; the labels keep this set's colours.
    void copyChoicesFrom(const ReportSettingControls& other);

private:
    QWidget* buildTransactionView(QWidget* parent);
    QWidget* buildCashFlowView(QWidget* parent);
    QWidget* buildBillView(QWidget* parent);
    QWidget* buildBudgetView(QWidget* parent);

    Look m_look;
};
