#pragma once

#include <QDate>
#include <QList>
#include <memory>

#include "kit/ViewController.h"
#include "widgets/MoxViewDelegate.h"

class MoxLogic;
class MoxView;
class QLabel;
class Session;
class Transaction;

// The overview's day picker: a month calendar with each day's expense and
// income sums and the month's name between two arrows in the bar. Tapping a
// day of the month shows that day in the overview and closes the picker.
class OvreDaySelMoxViewController : public ViewController, public MoxViewDelegate
{
    Q_OBJECT
public:
    explicit OvreDaySelMoxViewController(Session& session, QObject* parent = nullptr);
    ~OvreDaySelMoxViewController() override;

    MoxView* calendarView = nullptr;
    QLabel* titleViewLabel = nullptr;
    QList<Transaction*> tranArray; // the shown month's transactions, oldest first
    MoxLogic& logic() const { return *m_logic; }

    // Fetches the shown month and marks the calendar with its day sums.
    void getDataSouce();
    void fetchDataForCurrentMonth();

    void lastMonthBtnPressed();
    void nextMonthBtnPressed();
    void showPreviousMonth() override;
    void showFollowingMonth() override;
    void showAndSelectToday();
    void didSelectDate(MoxDate date, bool showPanel) override;

signals:
    // A day of the shown month was tapped (the overview shows it).
    void daySelected(const QDate& day);

public slots:
    void done();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    Session& m_session;
    std::unique_ptr<MoxLogic> m_logic;
};
