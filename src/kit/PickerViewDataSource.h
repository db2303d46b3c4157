#pragma once

#include "kit/GuardedDelegate.h"

class PickerView;

// Tells a wheel how many components (side-by-side wheels) and rows it has.
class PickerViewDataSource : public GuardedDelegate
{
public:
    virtual ~PickerViewDataSource() = default;
    virtual int numberOfComponentsInPickerView(PickerView* pickerView) = 0;
    virtual int numberOfRowsInComponent(PickerView* pickerView, int component) = 0;
};
