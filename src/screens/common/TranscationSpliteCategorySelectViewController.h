#pragma once

#include <memory>

#include "kit/ViewController.h"
#include "services/CategorySelect.h"

class MultiSelectList;
class TableView;

// The category multi-select of a split (and of the budget set-up): one row per
// entry of the opener's list with a check mark on the chosen ones; a tap
// flips the mark and the entry's isSelect. It edits the opener's entries in
// place (they are shared), holds nothing else, and leaving keeps every change.
class TranscationSpliteCategorySelectViewController : public ViewController
{
    Q_OBJECT
public:
    explicit TranscationSpliteCategorySelectViewController(QObject* parent = nullptr);
    ~TranscationSpliteCategorySelectViewController() override;

    // The entries shown; none for a transfer or an opener without a list.
    void setList(const CategorySelectList& list) { m_list = list; }
    TableView* tableView() const { return m_table; }

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    virtual bool isTablet() const { return false; }

private:
    CategorySelectList m_list;
    std::unique_ptr<MultiSelectList> m_choices;
    TableView* m_table = nullptr;
};
