#pragma once

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "WindowClicks.h"
#include "app/AppDelegate_iPad.h"
#include "budgets/BudgetSetUpForm.h"
#include "budgets/BudgetSetUpViewController.h"
#include "kit/NavigationController.h"
#include "kit/Popover.h"
#include "kit/TableView.h"
#include "screens/common/TranscationSpliteCategorySelectViewController.h"

// On the tablet's budget set-up, ticks the first `count` categories of its
// category popover by clicks through the window, then closes the popover as
// a person does, by a tap outside it. `settle` lets the window catch up.
template <class Settle>
void tickSetUpCategories(AppDelegate_iPad& delegate, BudgetSetUpViewController* setUp, int count, Settle settle)
{
    clickThroughTheWindow(setUp->selectCategoryBtn);
    settle();
    Popover* popover = delegate.presenter().AddPopoverController();
    ASSERT_TRUE(popover);
    auto* choices = dynamic_cast<TranscationSpliteCategorySelectViewController*>(
        qobject_cast<NavigationController*>(popover->contentViewController())->topViewController());
    ASSERT_TRUE(choices);
    for (int row = 0; row < count; ++row) {
        clickRowThroughTheWindow(choices->tableView(), IndexPath::forRow(row, 0));
        settle();
    }
    popover->tapOutside();
    settle();
    ASSERT_EQ(setUp->form().selectCategoryArray.size(), count);
}
