#pragma once

#include <QDateTime>
#include <QString>

#include "screens/TabletModuleViewController.h"

// The tablet's Accounts module: the accounts with their balances beside the
// chosen account's register.
class ipad_AccountViewController : public TabletModuleViewController
{
    Q_OBJECT
public:
    explicit ipad_AccountViewController(Session& session, QObject* parent = nullptr);

    // Closes the account list that portrait shows as a popover (code 2).
    void reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView, double withDuration) override;

    QString dateRangeString; // the register's named range ("All Dates", "Custom", ...)
    QDateTime startDate;     // the range, as the custom range sets it
    QDateTime endDate;
};
