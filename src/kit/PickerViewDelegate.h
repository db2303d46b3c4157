#pragma once

#include <QString>

#include "kit/GuardedDelegate.h"

class PickerView;

// Gives a wheel its titles and sizes, and hears the rows the user turns to.
// Everything has a default: an empty title, 32-point rows, components sharing
// the width equally (a width of 0 or less means "a fair share"), every row
// enabled (a disabled row is drawn greyed; it can still be turned to).
class PickerViewDelegate : public GuardedDelegate
{
public:
    virtual ~PickerViewDelegate() = default;
    virtual QString titleForRow(PickerView* pickerView, int row, int forComponent)
    {
        (void)pickerView;
        (void)row;
        (void)forComponent;
        return QString();
    }
    virtual bool isRowEnabled(PickerView* pickerView, int row, int forComponent)
    {
        (void)pickerView;
        (void)row;
        (void)forComponent;
        return true;
    }
    virtual void didSelectRow(PickerView* pickerView, int row, int inComponent)
    {
        (void)pickerView;
        (void)row;
        (void)inComponent;
    }
    virtual int rowHeightForComponent(PickerView* pickerView, int component)
    {
        (void)pickerView;
        (void)component;
        return 32;
    }
    virtual int widthForComponent(PickerView* pickerView, int component)
    {
        (void)pickerView;
        (void)component;
        return 0;
    }
};
