/*
 * Places section headers and footers in the viewport on each layout pass. The delegate's widget
 * comes first, then a title view with the data source's text, and with neither the space stays
 * empty. Delegate widgets are kept by section number, so forget has to run whenever sections may
 * have been renumbered. Title views come from a pool counted from zero on each pass, and those
 * left over are hidden at its end.
 */
#include "kit/TableSectionViews.h"

#include "kit/TableHeaderFooterView.h"
#include "kit/TableView.h"

TableSectionViews::TableSectionViews(TableView* table)
    : m_table(table)
{
}

void TableSectionViews::forget()
{
    // Deletion waits for the event loop, so a widget whose own event led to the reload is not
    // destroyed while still handling it.
    for (auto& [key, view] : m_customViews)
        if (view)
            view->deleteLater();
    m_customViews.clear();
}

QWidget* TableSectionViews::customView(int section, bool footer)
{
    const auto key = std::make_pair(section, footer);
    auto found = m_customViews.find(key);
    // A stored null counts as found, so a delegate that gave no view is not asked again on every
    // scroll step.
    if (found != m_customViews.end())
        return found->second;
    QWidget* view = nullptr;
    if (TableViewDelegate* delegate = m_table->delegate())
        view = footer ? delegate->viewForFooterInSection(m_table, section)
                      : delegate->viewForHeaderInSection(m_table, section);
    if (view)
        view->setParent(m_table->viewport());
    m_customViews[key] = view;
    return view;
}

TableHeaderFooterView* TableSectionViews::titleView(bool footer)
{
    using Kind = TableHeaderFooterView::Kind;
    const Kind kind = m_table->style() == TableView::Style::Grouped ? (footer ? Kind::GroupedFooter : Kind::GroupedHeader)
                                                                    : (footer ? Kind::PlainFooter : Kind::PlainHeader);
    if (m_titleViewsUsed == m_titleViews.size())
        m_titleViews.push_back(new TableHeaderFooterView(kind, m_table->viewport()));
    // A reference into the pool, so a replacement of another kind takes over the same slot.
    TableHeaderFooterView*& view = m_titleViews[m_titleViewsUsed++];
    if (view->kind() != kind) {
        view->deleteLater();
        view = new TableHeaderFooterView(kind, m_table->viewport());
    }
    return view;
}

void TableSectionViews::place(int section, bool footer, int height, int y)
{
    QWidget* view = customView(section, footer);
    if (!view) {
        const QString title = footer ? m_table->titleForFooterInSection(section) : m_table->titleForHeaderInSection(section);
        if (title.isEmpty())
            return;
        TableHeaderFooterView* titled = titleView(footer);
        titled->setText(title);
        view = titled;
    }
    view->setGeometry(0, y, m_table->viewport()->width(), height);
    view->show();
    // The cells are placed before this, and a pinned header has to lie above them.
    view->raise();
}

void TableSectionViews::layout(const TableLayout& layout, int top, int bottom)
{
    for (auto& [key, view] : m_customViews)
        if (view)
            view->hide();
    m_titleViewsUsed = 0;
    const bool pinsHeaders = m_table->style() == TableView::Style::Plain;
    // Without sections sectionAt gives -1; this starts at 0 and the loop ends at once.
    for (int s = std::max(0, layout.sectionAt(top)); s < layout.numberOfSections(); ++s) {
        const TableLayout::Span section = layout.section(s);
        if (section.top >= bottom)
            break;
        const TableLayout::Span header = layout.header(s);
        if (header.height > 0) {
            int y = header.top;
            // The section's end pushes the pinned header up. With top at 100 and a header 20 high,
            // a section ending at 300 keeps it at 100, while one ending at 110 puts it at 90, half
            // out of view.
            if (pinsHeaders && y < top && section.bottom() > top)
                y = std::min(top, section.bottom() - header.height);
            if (y + header.height > top)
                place(s, false, header.height, y - top);
        }
        const TableLayout::Span footer = layout.footer(s);
        if (footer.height > 0 && footer.bottom() > top && footer.top < bottom)
            place(s, true, footer.height, footer.top - top);
    }
    for (size_t i = m_titleViewsUsed; i < m_titleViews.size(); ++i)
        m_titleViews[i]->hide();
}
