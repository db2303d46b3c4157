#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"

class QWidget;

// A form of designed cells: sections and cells given once, in order, each cell
// made by the screen (with its own switch, field or label) and shown as it is.
// Set it as both data source and delegate; a screen hears taps through
// `rowTapped` (or a subclass's didSelectRowAtIndexPath) and reads its fields
// straight from its cells.
//
//   form.addSection("Account");
//   form.addCell(nameCell);            // a TableViewCell subclass with a field
//   form.addCell(typeCell, 60);        // 60 points high
//   form.addSection(QString(), "Shown on every screen.");
//   form.addCell(switchCell);
//   table->setDataSource(&form); table->setDelegate(&form); table->reloadData();
class StaticTableDataSource : public TableViewDataSource, public TableViewDelegate
{
public:
    StaticTableDataSource();
    ~StaticTableDataSource() override;

    // Starts a new section; the cells added next go into it.
    int addSection(const QString& headerTitle = QString(), const QString& footerTitle = QString());
    // Adds a cell (without reuse identifier) to the last section, made if none
    // was; the form keeps it until a table shows it, then the table owns it.
    IndexPath addCell(TableViewCell* cell, int height = -1);

    TableViewCell* cellAt(IndexPath indexPath) const;
    IndexPath indexPathOfCell(const TableViewCell* cell) const;

    // Hears a tap on a row, when set.
    std::function<void(TableView* tableView, IndexPath indexPath)> rowTapped;

    int numberOfSections(TableView* tableView) override;
    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    QString titleForHeaderInSection(TableView* tableView, int section) override;
    QString titleForFooterInSection(TableView* tableView, int section) override;
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

private:
    struct Row
    {
        QPointer<TableViewCell> cell;
        int height = -1;
    };
    struct Section
    {
        QString header;
        QString footer;
        QList<Row> rows;
    };

    const Row* rowAt(IndexPath indexPath) const;

    QList<Section> m_sections;
    std::unique_ptr<QWidget> m_holder; // parent of the cells not shown yet
};
