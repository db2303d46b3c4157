#pragma once

#include "kit/ViewController.h"

class ActivityIndicatorView;
class EmptyListView;
class Session;

// The phone's overview tab: one day's transactions. It also runs the daily
// recalculation (budget periods and rollover, recurring copies, the version
// migration, the icon count) when it comes into view while the shell marks one
// pending and no passcode lock is up; the passcode lock starts it after the
// right code.
class TodayOverViewController : public ViewController
{
    Q_OBJECT
public:
    explicit TodayOverViewController(Session& session, QObject* parent = nullptr);

    // The indicator turns and the tab bar is disabled; the work follows on the
    // next turn of the event loop, so the indicator is drawn first.
    void calDataBaseData();
    void handleDate();
    bool isCalculating() const { return m_calculationPending; }

    int swipCellIndex = -1; // the row whose swipe buttons are out, -1 for none
    EmptyListView* mytableview = nullptr;

protected:
    QWidget* loadView() override;
    void viewWillAppear(bool animated) override;
    void layoutChildViews() override;

private:
    Session& m_session;

    void reloadRows();

    ActivityIndicatorView* m_activityIndicator = nullptr;
    bool m_calculationPending = false;
};
