#pragma once

#include <QPointer>

#include <optional>

#include "bills/BillListFollower.h"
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
// further payment. Everything is read afresh each time the screen shows,
// and again after a change to the store while it is on display.
// The tablet's twin (ipad_PaymentViewController) shares it at its sheet's
// width, with its own Left, bar art, rows and editors.
class PaymentViewController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    explicit PaymentViewController(Session& session, QObject* parent = nullptr);

    // Set by the opener.
    std::optional<BillItemClass> billItem;
    // The reminder list that pushed this screen onto its own navigation
    // stack, if one did: the screen then closes by going back to it, and the
    // phone's Pay pushes the pay screen onto the same stack.
    QPointer<ViewController> iRemindViewController;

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
    virtual void add();
    void cancel();

protected:
    enum class Device { Phone, Tablet };
    PaymentViewController(Session& session, Device device, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Reads the figures, the payments and whether Pay is offered; the tablet
    // offers it as a plain "Pay" once refreshed after a payment.
    void readHistory(bool plainPayButton);
    // The store changed while the screen is on display.
    virtual void refillAfterChange() { readHistory(false); }
    BillRule* bill() const;
    bool isTablet() const { return m_device == Device::Tablet; }

    Session& m_session;

private:
    Device m_device;
    BillListFollower m_follower;
};
