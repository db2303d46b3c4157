#pragma once

#include "screens/common/TranscationSpliteCategorySelectViewController.h"

// The tablet's multi-select, the root of a navigation stack in a popover.
class ipad_TranscationSpliteCategorySelectViewController : public TranscationSpliteCategorySelectViewController
{
    Q_OBJECT
public:
    using TranscationSpliteCategorySelectViewController::TranscationSpliteCategorySelectViewController;

protected:
    bool isTablet() const override { return true; }
};
