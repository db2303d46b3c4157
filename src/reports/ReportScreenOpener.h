#pragma once

#include "reports/ReportSelectionOpener.h"
#include "reports/ReportSettingControls.h"

class QString;

// The tablet report screen (`iReportViewController`) as the popovers it opens
// see it: the portrait control panel, the range list and the pickers. The
// screen holds every report setting; they write into it and have it work out
// again what follows from a change.
class ReportScreenOpener : public ReportSelectionOpener
{
public:
    // The control panel mirrors the screen's settings: it takes them all in,
    // and each choice made in it is made on the screen too.
    virtual void copySettingsInto(ReportSettingControls& mirror) const = 0;
    virtual void chooseSetting(ReportSettingControls::Radio radio, int index) = 0;
    virtual void setSettingToggle(ReportSettingControls::Toggle toggle, bool on) = 0;
    // The choice of a kind's sheet (sort or columns), shown in its label.
    virtual void setSheetChoice(int kind, const QString& choice) = 0;
    // The kind whose button is selected (ReportSettingControls::Kind), -1 for none.
    virtual int currentKind() const = 0;
    // Selects the kind's button and shows its settings view, nothing else.
    virtual void selectKind(int kind) = 0;
    // Draws the kind's report, as its generate button does.
    virtual void generateReport(int kind) = 0;
    // The range list's choice for a module ("REPORT_TRANSCATION", ...): the
    // screen shows the name and works each range out again from its name. A
    // module without a range changes nothing.
    virtual void chooseRangeName(const QString& module, const QString& name) = 0;
    // The custom range popover for a module.
    virtual void showCustomDateRangeViewByModule(const QString& module) = 0;

protected:
    ~ReportScreenOpener() = default;
};
