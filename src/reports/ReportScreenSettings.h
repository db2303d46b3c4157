#pragma once

#include "reports/ReportSelectionOwner.h"

class QLabel;
class QString;
class ReportSettingControls;

// The tablet report screen (`iReportViewController`) as the popovers it opens
// see it: the portrait control panel, the range list and the pickers. The
// screen holds every report setting; they write into it and have it work out
// again what follows from a change.
class ReportScreenSettings : public ReportSelectionOwner
{
public:
    // The screen's controls, which the control panel mirrors.
    virtual ReportSettingControls& settingControls() = 0;
    // The kind whose button is selected (ReportSettingControls::Kind), -1 for none.
    virtual int currentKind() const = 0;
    // Selects the kind's button and shows its settings view, nothing else.
    virtual void selectKind(int kind) = 0;
    // Draws the kind's report, as its generate button does.
    virtual void generateReport(int kind) = 0;
    // The range name label of a module ("REPORT_TRANSCATION", ...), or null.
    virtual QLabel* dateTypeLabel(const QString& module) const = 0;
    // Works out each range again from its name and brings the pick lists up
    // to date with the store.
    virtual void reFlashTableViewData() = 0;
    // The custom range popover for a module.
    virtual void showCustomDateRangeViewByModule(const QString& module) = 0;

protected:
    ~ReportScreenSettings() = default;
};
