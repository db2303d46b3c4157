/*
 * Runs a month calendar whose view, title and fetch share one MoxLogic, the holder of the selected
 * month. A change of month moves the logic first, then the calendar, then calls getDataSouce() to
 * refill tranArray and fetchDataForCurrentMonth() to put the title and marks on screen. A tapped
 * day leaves as the daySelected signal, after which the picker closes itself.
 */
#include "analysis/OvreDaySelMoxViewController.h"

#include <QLabel>

#include "kit/BarButton.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "screens/Session.h"
#include "services/CalendarMarks.h"
#include "services/MoxLogic.h"
#include "widgets/MoxArt.h"
#include "widgets/MoxView.h"

OvreDaySelMoxViewController::OvreDaySelMoxViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
    , m_logic(std::make_unique<MoxLogic>())
{
}

// Defined here, where MoxLogic is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
OvreDaySelMoxViewController::~OvreDaySelMoxViewController() = default;

QWidget* OvreDaySelMoxViewController::loadView()
{
    auto* root = new QLabel;
    root->setScaledContents(true);
    root->setPixmap(Images::named(QStringLiteral("bg_320_460.png")));
    const QSize tile = MoxView::tileSize(false);
    // Six rows of tiles, because a month can touch six weeks.
    const QRect frame(0, 0, 320, MoxView::headerHeight(false) + 6 * tile.height());
    calendarView = new MoxView(frame, this, *m_logic, false, m_session.zvnc, root);
    return root;
}

void OvreDaySelMoxViewController::viewDidLoad()
{
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));

    const MoxArt::MonthTitle title = MoxArt::phoneMonthTitle(m_logic->selectedMonthNameAndYear());
    titleViewLabel = title.label;
    connect(title.previous, &QAbstractButton::clicked, this, &OvreDaySelMoxViewController::lastMonthBtnPressed);
    connect(title.next, &QAbstractButton::clicked, this, &OvreDaySelMoxViewController::nextMonthBtnPressed);
    navigationItem()->setTitleView(title.view);
    BarButton* doneButton = BarButton::withImage(QStringLiteral("btn_done.png"));
    connect(doneButton, &BarButton::clicked, this, &OvreDaySelMoxViewController::done);
    navigationItem()->setLeftBarButton(doneButton);
}

void OvreDaySelMoxViewController::viewWillAppear(bool)
{
    // The fetch comes first because the marks are made from tranArray.
    getDataSouce();
    fetchDataForCurrentMonth();
}

void OvreDaySelMoxViewController::getDataSouce()
{
    // Cleared before the check, so that without a context the pointers of the month shown before
    // do not stay behind.
    tranArray.clear();
    if (m_session.context)
        tranArray = CalendarMarks::monthTransactions(*m_session.context, *m_logic);
}

void OvreDaySelMoxViewController::fetchDataForCurrentMonth()
{
    // The label is null until viewDidLoad() has run. calendarView has no such check, so the view
    // must be loaded before this is called.
    if (titleViewLabel)
        titleViewLabel->setText(m_logic->selectedMonthNameAndYear());
    calendarView->paidmarkTilesForDates(tranArray);
}

void OvreDaySelMoxViewController::lastMonthBtnPressed()
{
    // A press during a slide is dropped, not queued. The check sits in the button handlers;
    // showPreviousMonth() and showFollowingMonth() do not make it themselves.
    if (!calendarView->isSliding())
        showPreviousMonth();
}

void OvreDaySelMoxViewController::nextMonthBtnPressed()
{
    if (!calendarView->isSliding())
        showFollowingMonth();
}

void OvreDaySelMoxViewController::showPreviousMonth()
{
    // The title, the fetched month and the calendar move together.
    m_logic->retreatToPreviousMonth();
    calendarView->slideDown();
    getDataSouce();
    fetchDataForCurrentMonth();
}

void OvreDaySelMoxViewController::showFollowingMonth()
{
    m_logic->advanceToFollowingMonth();
    calendarView->slideUp();
    getDataSouce();
    fetchDataForCurrentMonth();
}

void OvreDaySelMoxViewController::showAndSelectToday()
{
    if (calendarView->isSliding())
        return;
    // Today's month is reached by a jump instead of a slide, and today is selected only after the
    // calendar has moved there.
    m_logic->moveToTodaysMonth();
    calendarView->jumpToSelectedMonth();
    calendarView->selectTodayIfVisible();
    getDataSouce();
    fetchDataForCurrentMonth();
}

void OvreDaySelMoxViewController::didSelectDate(MoxDate date, bool showPanel)
{
    // Only a valid date with showPanel set counts as a choice; other calls leave the picker open.
    if (!showPanel || !date.isValid())
        return;
    // Sent before done(), so directly connected receivers have the day before the dismissal
    // starts.
    emit daySelected(date.date());
    done();
}

void OvreDaySelMoxViewController::done()
{
    if (NavigationController* navigation = navigationController())
        navigation->dismissModal(true);
    else
        dismissModal(true);
}
