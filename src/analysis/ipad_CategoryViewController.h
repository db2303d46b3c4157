#pragma once

#include <QDateTime>
#include <QString>

#include "screens/TabletModuleViewController.h"

// The tablet's Spending module: spending by category and payee over a named
// period, with pie and bar charts.
class ipad_CategoryViewController : public TabletModuleViewController
{
    Q_OBJECT
public:
    explicit ipad_CategoryViewController(Session& session, QObject* parent = nullptr);

    // Closes the popover of a chosen category (code 3) or of a bar of the bar
    // chart (code 4).
    void reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView, double withDuration) override;

    QString dateRangeString; // the page's named range ("Monthly", "Custom", ...)
    QDateTime startDate;     // the range, as the custom range sets it
    QDateTime endDate;
};
