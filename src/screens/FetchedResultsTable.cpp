/*
 * Replays a list of result changes on a table as one batch of updates, in the order given, and
 * then reloads the table if a step asked for it. Deletions use a step's `from` path, insertions
 * and updates its `to` path, and moves both.
 */
#include "screens/FetchedResultsTable.h"

#include <algorithm>

namespace {

IndexPath tablePath(ResultsPath path)
{
    return IndexPath{path.section, path.row};
}

} // namespace

void replayResultsChanges(TableView* table, const std::vector<ResultsChange>& steps)
{
    using Kind = ResultsChange::Kind;
    table->beginUpdates();
    for (const ResultsChange& step : steps) {
        switch (step.kind) {
        case Kind::InsertSection:
            table->insertSections({step.to.section});
            break;
        case Kind::DeleteSection:
            table->deleteSections({step.from.section});
            break;
        case Kind::InsertRow:
            table->insertRowsAtIndexPaths({tablePath(step.to)});
            break;
        case Kind::DeleteRow:
            table->deleteRowsAtIndexPaths({tablePath(step.from)});
            break;
        case Kind::MoveRow:
            table->moveRowAtIndexPath(tablePath(step.from), tablePath(step.to));
            break;
        case Kind::UpdateRow:
            table->reloadRowsAtIndexPaths({tablePath(step.to)});
            break;
        // Nothing to replay here: the search below finds such a step, and the reload waits until
        // endUpdates has closed the batch. One reload serves however many of these steps there
        // are.
        case Kind::Reload:
            break;
        }
    }
    const bool reload = std::any_of(steps.begin(), steps.end(),
                                    [](const ResultsChange& step) { return step.kind == Kind::Reload; });
    table->endUpdates();
    if (reload)
        table->reloadData();
}
