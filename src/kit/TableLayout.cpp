/*
 * Turns section and row heights into vertical positions, and a y back into a row. A full build
 * calls clear, addSection for each section in order, then finish; later edits change one section
 * and let restack move what follows. A section's rowTops are offsets from its first row, with a
 * last entry for the total height of the rows. Searches by y need these offsets sorted, which is
 * why negative row heights are raised to 0.
 */
#include "kit/TableLayout.h"

#include <algorithm>

void TableLayout::clear(int tableHeaderHeight)
{
    m_sections.clear();
    m_tableHeaderHeight = tableHeaderHeight;
    m_tableFooterHeight = 0;
    // Until finish, the content height is also the top of the next section to be added.
    m_contentHeight = tableHeaderHeight;
}

void TableLayout::addSection(int headerHeight, int footerHeight, int rows, const std::function<int(int row)>& rowHeight)
{
    Section section;
    section.top = m_contentHeight;
    section.headerHeight = headerHeight;
    section.footerHeight = footerHeight;
    // One entry more than there are rows, so an empty section still has its total, 0. Heights 44,
    // 60 and 44 give 0, 44, 104, 148.
    section.rowTops.resize(size_t(std::max(0, rows)) + 1);
    int sum = 0;
    for (int r = 0; r < rows; ++r) {
        section.rowTops[size_t(r)] = sum;
        sum += std::max(0, rowHeight(r));
    }
    section.rowTops.back() = sum;
    m_contentHeight += section.height();
    m_sections.push_back(std::move(section));
}

// Has to follow the last addSection, which would otherwise place its section below the table
// footer.
void TableLayout::finish(int tableFooterHeight)
{
    m_tableFooterHeight = tableFooterHeight;
    m_contentHeight += tableFooterHeight;
}

// The new section has no rows yet, and restack sets its top. An index equal to the number of
// sections appends.
void TableLayout::insertSection(int section, int headerHeight, int footerHeight)
{
    Section inserted;
    inserted.headerHeight = headerHeight;
    inserted.footerHeight = footerHeight;
    inserted.rowTops = {0};
    m_sections.insert(m_sections.begin() + section, std::move(inserted));
    restack(section);
}

void TableLayout::removeSection(int section)
{
    m_sections.erase(m_sections.begin() + section);
    restack(section);
}

void TableLayout::setSectionHeights(int section, int headerHeight, int footerHeight)
{
    Section& s = m_sections.at(size_t(section));
    if (s.headerHeight == headerHeight && s.footerHeight == footerHeight)
        return; // nothing moves (a table of many sections asks each one)
    s.headerHeight = headerHeight;
    s.footerHeight = footerHeight;
    restack(section);
}

void TableLayout::insertRow(IndexPath indexPath, int height)
{
    std::vector<int>& tops = m_sections.at(size_t(indexPath.section)).rowTops;
    const size_t at = size_t(indexPath.row);
    // The new row takes the top of the row it pushes down, and the tops after it shift. Inserting
    // 30 at row 1 of 0, 44, 104 gives 0, 44, 44, 104 and then 0, 44, 74, 134. A row equal to the
    // row count appends.
    tops.insert(tops.begin() + std::ptrdiff_t(at), tops[at]);
    height = std::max(0, height);
    for (size_t r = at + 1; r < tops.size(); ++r)
        tops[r] += height;
    restack(indexPath.section);
}

void TableLayout::removeRow(IndexPath indexPath)
{
    std::vector<int>& tops = m_sections.at(size_t(indexPath.section)).rowTops;
    const size_t at = size_t(indexPath.row);
    // Read before the erase, which drops the row's top. Removing row 1 from 0, 44, 74, 134 leaves
    // 0, 74, 134, and taking 30 off the later ones gives 0, 44, 104.
    const int height = tops[at + 1] - tops[at];
    tops.erase(tops.begin() + std::ptrdiff_t(at));
    for (size_t r = at; r < tops.size(); ++r)
        tops[r] -= height;
    restack(indexPath.section);
}

void TableLayout::setRowHeight(IndexPath indexPath, int height)
{
    std::vector<int>& tops = m_sections.at(size_t(indexPath.section)).rowTops;
    const size_t at = size_t(indexPath.row);
    // The change may be negative. The row's own top stays; only the entries after it move.
    const int change = std::max(0, height) - (tops[at + 1] - tops[at]);
    for (size_t r = at + 1; r < tops.size(); ++r)
        tops[r] += change;
    restack(indexPath.section);
}

// Sections before fromSection must already be right, as the new tops build on them. After the last
// section is removed the loop has nothing to do, but the content height is still renewed.
void TableLayout::restack(int fromSection)
{
    int top = fromSection > 0 ? m_sections[size_t(fromSection) - 1].top + m_sections[size_t(fromSection) - 1].height()
                              : m_tableHeaderHeight;
    for (size_t s = size_t(std::max(0, fromSection)); s < m_sections.size(); ++s) {
        m_sections[s].top = top;
        top += m_sections[s].height();
    }
    m_contentHeight = top + m_tableFooterHeight;
}

int TableLayout::numberOfRowsInSection(int section) const
{
    // An unknown section counts as empty, so contains() can be asked about any path.
    if (section < 0 || section >= numberOfSections())
        return 0;
    return int(m_sections[size_t(section)].rowTops.size()) - 1;
}

bool TableLayout::contains(IndexPath indexPath) const
{
    return indexPath.row >= 0 && indexPath.row < numberOfRowsInSection(indexPath.section);
}

// A bad section index makes at() throw, here and in header() and footer(); row() returns a default
// Span for a bad path instead.
TableLayout::Span TableLayout::section(int section) const
{
    const Section& s = m_sections.at(size_t(section));
    return {s.top, s.height()};
}

TableLayout::Span TableLayout::header(int section) const
{
    const Section& s = m_sections.at(size_t(section));
    return {s.top, s.headerHeight};
}

TableLayout::Span TableLayout::footer(int section) const
{
    const Section& s = m_sections.at(size_t(section));
    return {s.top + s.headerHeight + s.rowsHeight(), s.footerHeight};
}

TableLayout::Span TableLayout::row(IndexPath indexPath) const
{
    if (!contains(indexPath))
        return {};
    const Section& s = m_sections[size_t(indexPath.section)];
    const int top = s.rowTops[size_t(indexPath.row)];
    return {s.top + s.headerHeight + top, s.rowTops[size_t(indexPath.row) + 1] - top};
}

int TableLayout::sectionAt(int y) const
{
    if (m_sections.empty())
        return -1;
    // Finds the first section that starts below y and steps back one. A y above the first section
    // gives 0, and a y past the end gives the last section.
    auto after = std::upper_bound(m_sections.begin(), m_sections.end(), y,
                                  [](int value, const Section& s) { return value < s.top; });
    return std::max(0, int(after - m_sections.begin()) - 1);
}

IndexPath TableLayout::rowAt(int y) const
{
    const IndexPath first = firstRowFrom(y);
    if (!first.isValid())
        return {};
    // firstRowFrom may have skipped a header, footer or empty section to a row further down, so y
    // is checked against the row itself.
    const Span span = row(first);
    return y >= span.top && y < span.bottom() ? first : IndexPath();
}

IndexPath TableLayout::firstRowFrom(int y) const
{
    for (int s = std::max(0, sectionAt(y)); s < numberOfSections(); ++s) {
        const Section& section = m_sections[size_t(s)];
        // Negative when y lies above the rows, which finds the first row. With rowTops 0, 44, 104,
        // a local of 44 is past the bottom at 44 and finds row 1. If no bottom lies beyond it, as
        // in a footer or an empty section, the search goes on to the next section.
        const int local = y - section.top - section.headerHeight;
        // The first row whose bottom (the next row's top) lies below y.
        auto bottom = std::upper_bound(section.rowTops.begin() + 1, section.rowTops.end(), local);
        if (bottom != section.rowTops.end())
            return IndexPath{s, int(bottom - section.rowTops.begin()) - 1};
    }
    return {};
}

IndexPath TableLayout::nextRow(IndexPath indexPath) const
{
    if (indexPath.row + 1 < numberOfRowsInSection(indexPath.section))
        return IndexPath{indexPath.section, indexPath.row + 1};
    // Sections without rows are passed over; after the last row the answer is a default path.
    for (int s = indexPath.section + 1; s < numberOfSections(); ++s)
        if (numberOfRowsInSection(s) > 0)
            return IndexPath{s, 0};
    return {};
}
