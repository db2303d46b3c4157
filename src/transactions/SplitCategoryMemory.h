#pragma once

#include "services/CategorySelect.h"
#include "services/Money.h"

class Category;
class Context;
class Transaction;

// The split memory of a screen that splits a transaction (the editor and
// quick entry of either device): one live entry per category of the current
// type, which the split editor ticks and fills in, and the committed split
// that the screen's save reads. The split editor works through this class.
class SplitCategoryMemory
{
public:
    CategorySelectList tranExpCategorySelectArray; // live entries, expense categories by name
    CategorySelectList tranIncCategorySelectArray; // live entries, income categories by name
    CategorySelectList tranCategorySelectedArray;  // the committed split, in list order
    bool isNeedLock = false;                       // the amount is the split's sum: not editable

    // The live list of the current type; none for a transfer.
    CategorySelectList* currentSplitList();
    // Builds the live list of the current type (a list that exists is kept
    // or rebuilt unselected, as the screen's device does).
    void initAllSplitCategoryMemory();
    // The committed split becomes copies of the ticked live entries; with
    // one, the screen takes its category.
    void setselectedSplitCategoryMemory();
    Money getAllSelectedSplitAmount() const;
    // Every live entry unticked, without amount or memo.
    void removeSplitCategoryFlag();
    // The live list back as the committed split has it.
    void backDataSplitCategoryFlag();
    int selectedSplitCount() const { return int(tranCategorySelectedArray.size()); }

    // The split editor's Save: its rows become the committed split and the
    // screen's amount their sum; one row gives the screen its category.
    void commitSplit(const CategorySelectList& rows);
    // Drops the lines whose category was deleted meanwhile from the split
    // and the live lists (the split's sum follows); true when one was.
    bool forgetGoneSplitCategories();

    // What the split editor reads of the screen.
    virtual int splitType() const = 0;          // 0 expense, 1 income, 2 transfer
    virtual Money splitOpenerAmount() const = 0; // the amount to divide

protected:
    SplitCategoryMemory() = default;
    ~SplitCategoryMemory() = default;
    SplitCategoryMemory(const SplitCategoryMemory&) = default;
    SplitCategoryMemory& operator=(const SplitCategoryMemory&) = default;

    virtual Context* splitContext() const = 0;
    // Whether a live list that exists is built again with nothing ticked.
    virtual bool rebuildsSplitList() const = 0;
    // The part of the transaction under edit in the line's category, which a
    // new live list starts from; none by default.
    virtual Transaction* getTransactionByCategory(const CategorySelect& line) const;
    virtual void takeSplitCategory(Category* category) = 0;
    virtual void takeSplitAmount(Money total) = 0;
};
