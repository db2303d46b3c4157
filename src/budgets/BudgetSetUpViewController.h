#pragma once

#include <QPointer>
#include <memory>

#include "budgets/BudgetSetUpForm.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/TableViewLink.h"
#include "kit/ViewController.h"

class ImageButton;
class QAbstractButton;
class QLabel;
class Session;
class TableView;
class TextField;

// "Add Budgets" on the phone, presented in a navigation controller of its
// own: the category button opens the selection, each ticked category gets a
// row with an amount field, and Save makes a new-style budget for every one
// with an amount.
class BudgetSetUpViewController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    explicit BudgetSetUpViewController(Session& session, QObject* parent = nullptr);
    ~BudgetSetUpViewController() override;

    BudgetSetUpForm& form() { return *m_form; }

    QAbstractButton* selectCategoryBtn = nullptr;
    QLabel* categoryLabel = nullptr;
    QPointer<TableView> myTableView;
    QPointer<TextField> lastTextField;

    int numberOfRowsInSection(TableView*, int) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView*, IndexPath) override { return false; }
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 44; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

    // The amount field of a shown row (tests and the keyboard's next step).
    TextField* amountFieldOfRow(int row) const;

public slots:
    void transelectCategoryBtnAction();
    void save();
    void back() override;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The rows reach down to the page's foot, whatever its height.
    void layoutChildViews() override;

    // Where the devices differ: the bar's images, how the selection opens,
    // and who hears of a save.
    virtual QString cancelImage() const { return QStringLiteral("btn_Cancel.png"); }
    virtual void showBar();
    virtual QString saveImage() const { return QStringLiteral("btn_save.png"); }
    virtual void openSelection();
    virtual void didSave() {}
    // The page's width, the rows' with it, and the width of a row's name:
    // the phone's screen.
    virtual int pageWidth() const { return 320; }
    virtual int nameWidth() const { return 140; }
    // The ticked categories' rows after the selection changed.
    void showSelection();

    Session& m_session;

private:
    void amountEditingBegan(TextField* field);

    std::unique_ptr<BudgetSetUpForm> m_form;
    // Last: it goes first (see TableViewLink).
    TableViewLink m_tableLink;
};
