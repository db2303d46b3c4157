/*
 * Filters a field's key events so that some of them steer a list instead. A key comes first as a
 * ShortcutOverride and then as a KeyPress; eventFilter accepts the first to claim the key and acts
 * only on the second. The highlight is the table's own selection, read afresh each time, so no
 * position is kept here.
 */
#include "kit/SuggestionKeys.h"

#include <QKeyEvent>

#include <algorithm>

#include "kit/TableView.h"

namespace {

// The rows of every section, in order.
QList<IndexPath> rowsOf(const TableView& list)
{
    QList<IndexPath> rows;
    for (int section = 0; section < list.numberOfSections(); ++section) {
        for (int row = 0; row < list.numberOfRowsInSection(section); ++row)
            rows.append(IndexPath::forRow(row, section));
    }
    return rows;
}

} // namespace

SuggestionKeys::SuggestionKeys(QWidget* field, TableView* list, std::function<void()> close)
    : QObject(field)
    , m_list(list)
    , m_close(std::move(close))
{
    field->installEventFilter(this);
}

bool SuggestionKeys::listShows() const
{
    // An empty list counts as not showing, so step() has at least one row to clamp to.
    return m_list && m_list->isVisible() && !rowsOf(*m_list).isEmpty();
}

bool SuggestionKeys::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::ShortcutOverride) || !listShows())
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Keypad arrows and Enter carry the keypad flag, so it must not disqualify a key; Ctrl, Alt or
    // Meta does.
    if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    const bool chosen = m_list->indexPathForSelectedRow().isValid();
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (press)
            step(key->key() == Qt::Key_Down ? 1 : -1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!chosen)
            return false; // the field's own Return
        if (press)
            m_list->tapRow(m_list->indexPathForSelectedRow());
        break;
    case Qt::Key_Escape:
        if (press && m_close)
            m_close();
        break;
    default:
        return false;
    }
    // Taken here: neither the field nor a shortcut has it.
    key->accept();
    return press;
}

void SuggestionKeys::step(int by)
{
    const QList<IndexPath> rows = rowsOf(*m_list);
    const int at = int(rows.indexOf(m_list->indexPathForSelectedRow()));
    // With no selection Down starts at the first row and Up at the last. Among 5 rows, Down from 4
    // gives 5, clamped back to 4: the ends don't wrap.
    int next = at < 0 ? (by > 0 ? 0 : int(rows.size()) - 1) : at + by;
    next = std::clamp(next, 0, int(rows.size()) - 1);
    m_list->selectRowAtIndexPath(rows.at(next));
    m_list->scrollToRowAtIndexPath(rows.at(next), TableView::ScrollPosition::None);
}
