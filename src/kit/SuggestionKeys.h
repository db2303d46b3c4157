#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class TableView;

// The keys of a field with a list of suggestions under it (a type-ahead):
// while the list shows, Down and Up move its highlight from row to row,
// Enter or Return takes the highlighted row as a click on it would (the
// list's delegate hears it), and Escape closes the list. Other keys, and
// these while the list is hidden, go on to the field.
//
//   new SuggestionKeys(payeeField, suggestionTable, [this] { hideSuggestions(); });
//
// Owned by the field.
class SuggestionKeys : public QObject
{
    Q_OBJECT
public:
    SuggestionKeys(QWidget* field, TableView* list, std::function<void()> close);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool listShows() const;
    void step(int by);

    QPointer<TableView> m_list;
    std::function<void()> m_close;
};
