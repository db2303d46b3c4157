#pragma once

#include <optional>

#include "bills/PaymentHistory.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"
#include "services/BillItemClass.h"

class QLabel;
class Session;
class TableView;

// The phone's payment history of one paid occurrence: what is due, paid and
// left, and one row per payment, which opens that payment in the transaction
// editor. Pay, offered while something is left, opens the pay screen for a
// further payment. Everything is read afresh each time the screen shows.
class PaymentViewController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    explicit PaymentViewController(Session& session, QObject* parent = nullptr);

    // Set by the opener.
    std::optional<BillItemClass> billItem;

    // The record's payments, oldest first.
    QList<PaymentHistory::Row> paymentList;
    QLabel* dueLabel = nullptr;
    QLabel* paidLabel = nullptr;
    QLabel* leftLabel = nullptr;
    TableView* mytableView = nullptr;

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

public slots:
    void add();
    void cancel();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BillRule* bill() const;
    void layOut();

    QWidget* m_figures = nullptr;
    QList<std::pair<QLabel*, QLabel*>> m_figureColumns; // each figure's caption over its value
    QLabel* m_paymentsCaption = nullptr;

    Session& m_session;
};
