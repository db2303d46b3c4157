#pragma once

#include <QPointer>
#include <map>
#include <vector>

#include "kit/TableLayout.h"

class QWidget;
class TableHeaderFooterView;
class TableView;

// The headers and footers of a table's sections on screen: the delegate's own
// widgets (asked for when a section first comes into view, kept until the
// next reload) or title views, reused like cells. In a plain table the
// header of the section at the top stays pinned until the next one pushes it.
class TableSectionViews
{
public:
    explicit TableSectionViews(TableView* table);

    // After a reload: the delegate's widgets are asked for again.
    void forget();
    // Places the views of the sections between these content lines.
    void layout(const TableLayout& layout, int top, int bottom);

private:
    QWidget* customView(int section, bool footer);
    void place(int section, bool footer, int height, int y);
    TableHeaderFooterView* titleView(bool footer);

    TableView* m_table;
    std::map<std::pair<int, bool>, QPointer<QWidget>> m_customViews; // null when the delegate gave none
    std::vector<TableHeaderFooterView*> m_titleViews;
    size_t m_titleViewsUsed = 0;
};
