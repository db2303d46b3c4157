/*
 * Keeps two sets of split lines: live entries that the split editor changes in place, and the
 * committed split. Lines are shared pointers, so it matters whether a list holds copies or the
 * entries themselves: setselectedSplitCategoryMemory() copies the ticked entries out,
 * backDataSplitCategoryFlag() writes their values back, and commitSplit() takes the rows as they
 * are. Results reach the screen through takeSplitCategory() and takeSplitAmount().
 */
#include "transactions/SplitCategoryMemory.h"

#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Transaction.h"
#include "store/Context.h"

namespace {
enum { Expense = 0, Income = 1 };
} // namespace

CategorySelectList* SplitCategoryMemory::currentSplitList()
{
    switch (splitType()) {
    case Expense: return &tranExpCategorySelectArray;
    case Income: return &tranIncCategorySelectArray;
    default: return nullptr;
    }
}

Transaction* SplitCategoryMemory::getTransactionByCategory(const CategorySelect&) const
{
    return nullptr;
}

void SplitCategoryMemory::initAllSplitCategoryMemory()
{
    CategorySelectList* list = currentSplitList();
    Context* context = splitContext();
    if (!list || !context)
        return;
    // An empty list counts as not built yet, and only then are the transaction's parts asked for.
    // A rebuild makes new entry objects, so pointers kept from the old list no longer reach the
    // live one.
    const bool exists = !list->isEmpty();
    if (exists && !rebuildsSplitList())
        return;
    const auto ofType = splitType() == Expense ? FetchTemplates::fetchExpenseCategory()
                                               : FetchTemplates::fetchIncomeCategory();
    CategorySelectList built;
    for (Category* category : context->fetch<Category>(ofType, sortBy(&Category::categoryName))) {
        auto line = std::make_shared<CategorySelect>();
        line->category = category;
        if (!exists) {
            if (const Transaction* part = getTransactionByCategory(*line)) {
                line->isSelect = true;
                line->amount = Money::fromAmount(part->amount());
                line->memo = part->notes();
            }
        }
        built.append(line);
    }
    *list = built;
}

void SplitCategoryMemory::setselectedSplitCategoryMemory()
{
    // Cleared before the type is looked at, so a transfer, which has no live list, ends with an
    // empty split. The copies made below keep their values while the live entries are edited.
    tranCategorySelectedArray.clear();
    if (CategorySelectList* list = currentSplitList())
        for (const auto& line : *list)
            if (line->isSelect)
                tranCategorySelectedArray.append(std::make_shared<CategorySelect>(*line));
    if (tranCategorySelectedArray.size() == 1)
        takeSplitCategory(tranCategorySelectedArray.first()->category);
}

Money SplitCategoryMemory::getAllSelectedSplitAmount() const
{
    Money total;
    for (const auto& line : tranCategorySelectedArray)
        total += line->amount;
    return total;
}

void SplitCategoryMemory::removeSplitCategoryFlag()
{
    // Entries are overwritten in place, so whoever shares the pointers, such as the split editor's
    // rows, sees them emptied too.
    if (CategorySelectList* list = currentSplitList())
        for (const auto& line : *list)
            *line = CategorySelect{line->category, false, Money(), QString()};
}

void SplitCategoryMemory::backDataSplitCategoryFlag()
{
    // Needs a committed split made of copies: if it shared the live entries, this call would empty
    // the very values about to be written back.
    removeSplitCategoryFlag();
    CategorySelectList* list = currentSplitList();
    if (!list)
        return;
    // Counts matches to stop early: with 2 committed lines the walk ends after the second match.
    // Lines are matched by category pointer, not by name.
    int restored = 0;
    for (const auto& line : *list) {
        if (restored >= tranCategorySelectedArray.size())
            break;
        for (const auto& chosen : tranCategorySelectedArray) {
            if (chosen->category == line->category) {
                line->amount = chosen->amount;
                line->isSelect = chosen->isSelect;
                line->memo = chosen->memo;
                ++restored;
                break;
            }
        }
    }
}

void SplitCategoryMemory::commitSplit(const CategorySelectList& rows)
{
    tranCategorySelectedArray = rows;
    // A single line leaves the amount open to editing; two or more lock it to their sum, so 30 and
    // 50 give a fixed 80.
    isNeedLock = rows.size() >= 2;
    takeSplitAmount(getAllSelectedSplitAmount());
    // A split of one line is that line's category, not the one shown before.
    if (rows.size() == 1)
        takeSplitCategory(rows.first()->category);
}

bool SplitCategoryMemory::forgetGoneSplitCategories()
{
    const auto isGone = [](const std::shared_ptr<CategorySelect>& line) {
        return line->category && line->category->isDeleted();
    };
    for (CategorySelectList* live : {&tranExpCategorySelectArray, &tranIncCategorySelectArray})
        live->removeIf(isGone);
    CategorySelectList kept = tranCategorySelectedArray;
    // Live entries are dropped either way; the result tells only whether the committed split lost
    // a line.
    if (kept.removeIf(isGone) == 0)
        return false;
    if (kept.isEmpty()) {
        // An empty rest does not go through commitSplit(), which would set the screen's amount to
        // zero. The amount stays and only the lock is lifted.
        tranCategorySelectedArray.clear();
        isNeedLock = false;
    } else {
        commitSplit(kept);
    }
    return true;
}
