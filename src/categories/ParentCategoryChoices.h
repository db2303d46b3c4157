#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "store/FetchedResults.h"

class Category;
class Context;

// The parents a category may be given, without widgets: the top-level
// categories of both types or of one, in name order, in sections by their
// first letter (the side index's titles), served by a fetched-results list
// made anew each time the picker comes on screen. Between two reloads the
// list follows the store and tells what changed.
class ParentCategoryChoices
{
public:
    enum class Kind { Both, Expense, Income };

    ParentCategoryChoices();
    ~ParentCategoryChoices();

    void reload(Context& context, Kind kind);
    // Told after the list followed a save or a rollback, with its steps.
    void onChange(std::function<void(const std::vector<ResultsChange>&)> changed) { m_changed = std::move(changed); }

    int numberOfSections() const;
    int numberOfRows(int section) const;
    QStringList indexTitles() const;
    Category* categoryAt(int section, int row) const;

private:
    std::unique_ptr<FetchedResultsController<Category>> m_fetchedResultsController;
    std::function<void(const std::vector<ResultsChange>&)> m_changed;
};
