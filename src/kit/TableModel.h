#pragma once

#include <QAbstractItemModel>

#include <functional>
#include <vector>

#include "kit/IndexPath.h"

class TableView;

// The table's data source as a Qt item model: sections at the top level, their
// rows below them, one column. It reads the counts the table has laid out and
// the header titles from the data source, so selection and accessibility use
// Qt's own classes. The cells themselves are widgets the table places.
class TableModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit TableModel(TableView* tableView);

    QModelIndex indexForRow(IndexPath indexPath) const;
    IndexPath indexPathOf(const QModelIndex& index) const;

    // Announces that the data source's content is all new.
    void reset();
    // Announce one section or row coming, going or moving around the change
    // that makes it so (the table's layout), so selection follows its row.
    void insertSection(int section, const std::function<void()>& change);
    void removeSection(int section, const std::function<void()>& change);
    void insertRow(IndexPath indexPath, const std::function<void()>& change);
    void removeRow(IndexPath indexPath, const std::function<void()>& change);
    void moveRow(IndexPath from, IndexPath to, const std::function<void()>& change);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    // A row's index names its section by an id that stays with the section
    // while sections come and go before it, so a selected row in a later
    // section follows its section.
    quintptr idOfSection(int section) const;
    int sectionWithId(quintptr id) const;

    TableView* m_tableView;
    mutable std::vector<quintptr> m_sectionIds; // by section
    mutable quintptr m_nextSectionId = 1;       // 0 marks a section's own index
};
