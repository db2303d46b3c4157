#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/TableViewLink.h"
#include "kit/ViewController.h"
#include "services/Money.h"

class Session;
class TableView;
class Transaction;

// What both transaction popovers of the tablet's spending module show: a
// title, then read-only transaction rows in sections, each section under a
// header with its caption and sum (or none). The popovers show what the
// module's last refresh counted and fetch nothing.
class SpendingTransactionsPopover : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    struct Section
    {
        QString caption;
        Money amount;
        QList<Transaction*> rows; // newest first
        int headerHeight = 0;     // 0: no header
    };

    ~SpendingTransactionsPopover() override;

    QPointer<TableView> myTableView;
    const QList<Section>& sections() const { return m_sections; }
    QString titleText() const { return m_title; }

    int numberOfSections(TableView*) override { return int(m_sections.size()); }
    int numberOfRowsInSection(TableView*, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 43; }
    int heightForHeaderInSection(TableView*, int section) override;
    QWidget* viewForHeaderInSection(TableView* tableView, int section) override;
    bool canEditRowAtIndexPath(TableView*, IndexPath) override { return false; }
    IndexPath willSelectRowAtIndexPath(TableView*, IndexPath) override { return {}; }

protected:
    SpendingTransactionsPopover(Session& session, const QSize& contentSize, QObject* parent);

    virtual QList<Section> makeSections() const = 0;
    virtual QString makeTitle() const = 0;
    virtual int titleWidth() const { return 200; }

    QWidget* loadView() override;
    void viewWillAppear(bool animated) override;

    Session& m_session;

private:
    QSize m_contentSize;
    QString m_title;
    QList<Section> m_sections;
    // Last: it goes first (see TableViewLink).
    TableViewLink m_tableLink;
};
