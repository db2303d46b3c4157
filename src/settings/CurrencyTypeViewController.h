#pragma once

#include <QStringList>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"

class Session;
class TableView;

// The currency list of the General page: the fixed table, the stored
// currency ticked by its whole text and scrolled to the middle when the list
// opens. A choice is stored and saved at once, every money text takes its
// symbol, and the list closes. The tablet's twin (ipad_CurrencyTypeViewController)
// also refreshes the module on display.
class CurrencyTypeViewController : public ViewController, private TableViewDataSource, private TableViewDelegate
{
    Q_OBJECT
public:
    explicit CurrencyTypeViewController(Session& session, QObject* parent = nullptr)
        : CurrencyTypeViewController(session, false, parent)
    {
    }

    static constexpr QSize preferredContentSize() { return QSize(320, 450); }

    QStringList currencyNameArray;
    QStringList symbolArray;
    QStringList nameArray;
    QString selectedCurrency; // the stored currency, set by the opener
    int selectIndexPath = 0;  // the row of the stored currency

    TableView* tableView = nullptr;

    // Choosing a row, as a tap on it does.
    void choose(int row);

protected:
    CurrencyTypeViewController(Session& session, bool tablet, QObject* parent);
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // Once a currency is stored and the money texts follow it, before the
    // list closes: the tablet refreshes its module.
    virtual void didChooseCurrency(int row) { Q_UNUSED(row) }

    Session& m_session;

private:
    int numberOfRowsInSection(TableView*, int) override { return int(currencyNameArray.size()); }
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 44; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

    const bool m_tablet;
};
