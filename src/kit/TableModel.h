#pragma once

#include <QAbstractItemModel>

#include <functional>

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
    static IndexPath indexPathOf(const QModelIndex& index);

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
    TableView* m_tableView;
};
