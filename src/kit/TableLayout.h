#pragma once

#include <functional>
#include <vector>

#include "kit/IndexPath.h"

// Where everything of a table sits, top to bottom in content coordinates:
// the table header, then each section's header, rows and footer, then the
// table footer. Row positions are kept as running sums, so finding the row
// at a point is a binary search however long the table is.
class TableLayout
{
public:
    struct Span
    {
        int top = 0;
        int height = 0;
        int bottom() const { return top + height; }
    };

    void clear(int tableHeaderHeight);
    void addSection(int headerHeight, int footerHeight, int rows, const std::function<int(int row)>& rowHeight);
    void finish(int tableFooterHeight);

    // Changes to a finished layout, one row or section at a time: everything
    // below the change moves; the rest is kept (no height asked again).
    void insertSection(int section, int headerHeight, int footerHeight);
    void removeSection(int section);
    void setSectionHeights(int section, int headerHeight, int footerHeight);
    void insertRow(IndexPath indexPath, int height);
    void removeRow(IndexPath indexPath);
    void setRowHeight(IndexPath indexPath, int height);

    int numberOfSections() const { return int(m_sections.size()); }
    int numberOfRowsInSection(int section) const;
    bool contains(IndexPath indexPath) const;

    int contentHeight() const { return m_contentHeight; }
    int tableHeaderHeight() const { return m_tableHeaderHeight; }
    Span tableFooter() const { return {m_contentHeight - m_tableFooterHeight, m_tableFooterHeight}; }
    Span section(int section) const;
    Span header(int section) const;
    Span footer(int section) const;
    Span row(IndexPath indexPath) const;

    // The section whose span (header to footer) holds y, clamped to the ends;
    // -1 when there are no sections.
    int sectionAt(int y) const;
    // The row at y, or an invalid path on a header, footer or outside.
    IndexPath rowAt(int y) const;
    // The first row whose bottom is below y (the first row seen from y down),
    // or an invalid path when none is.
    IndexPath firstRowFrom(int y) const;
    // The row after this one, across sections; invalid at the end.
    IndexPath nextRow(IndexPath indexPath) const;

private:
    struct Section
    {
        int top = 0;
        int headerHeight = 0;
        int footerHeight = 0;
        std::vector<int> rowTops; // rows + 1 running sums from the first row's top
        int rowsHeight() const { return rowTops.back(); }
        int height() const { return headerHeight + rowsHeight() + footerHeight; }
    };

    // Section tops and the content height again, from this section down.
    void restack(int fromSection);

    std::vector<Section> m_sections;
    int m_tableHeaderHeight = 0;
    int m_tableFooterHeight = 0;
    int m_contentHeight = 0;
};
