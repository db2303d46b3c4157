#include "analysis/OvreDaySelMoxViewController.h"

#include <QLabel>

#include "analysis/TodayOverViewController.h"
#include "kit/BarButton.h"
#include "kit/Fonts.h"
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
    MoxArt::registerImages();
}

OvreDaySelMoxViewController::~OvreDaySelMoxViewController() = default;

QWidget* OvreDaySelMoxViewController::loadView()
{
    auto* root = new QLabel;
    root->setScaledContents(true);
    root->setPixmap(Images::named(QStringLiteral("bg_320_460.png")));
    const QSize tile = MoxView::tileSize(false);
    const QRect frame(0, 0, 320, MoxView::headerHeight(false) + 6 * tile.height());
    calendarView = new MoxView(frame, this, *m_logic, false, m_session.zvnc, root);
    return root;
}

void OvreDaySelMoxViewController::viewDidLoad()
{
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));

    auto* title = new QWidget;
    title->setFixedSize(220, 44);
    auto* plate = new QLabel(title);
    plate->setScaledContents(true);
    plate->setPixmap(Images::named(QStringLiteral("title_bg.png")));
    plate->setGeometry(5, 7, 194, 29);
    titleViewLabel = new QLabel(title);
    titleViewLabel->setGeometry(0, 2, 210, 40);
    titleViewLabel->setAlignment(Qt::AlignCenter);
    titleViewLabel->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 14));
    titleViewLabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    titleViewLabel->setText(m_logic->selectedMonthNameAndYear());
    const std::pair<const char*, int> arrows[] = {{"bill_nav_date_left_20_20.png", 0}, {"bill_nav_date_right_20_20.png", 165}};
    for (const auto& [image, x] : arrows) {
        auto* arrow = new ImageButton(title);
        arrow->setImage(QString::fromLatin1(image));
        arrow->setGeometry(x, 2, 40, 40);
        connect(arrow, &QAbstractButton::clicked, this,
                x == 0 ? &OvreDaySelMoxViewController::lastMonthBtnPressed
                       : &OvreDaySelMoxViewController::nextMonthBtnPressed);
    }
    navigationItem()->setTitleView(title);
    BarButton* doneButton = BarButton::withImage(QStringLiteral("btn_done.png"));
    connect(doneButton, &BarButton::clicked, this, &OvreDaySelMoxViewController::done);
    navigationItem()->setLeftBarButton(doneButton);
}

void OvreDaySelMoxViewController::viewWillAppear(bool)
{
    getDataSouce();
    fetchDataForCurrentMonth();
}

void OvreDaySelMoxViewController::getDataSouce()
{
    tranArray.clear();
    if (m_session.context)
        tranArray = CalendarMarks::monthTransactions(*m_session.context, *m_logic);
}

void OvreDaySelMoxViewController::fetchDataForCurrentMonth()
{
    if (titleViewLabel)
        titleViewLabel->setText(m_logic->selectedMonthNameAndYear());
    calendarView->paidmarkTilesForDates(tranArray);
}

void OvreDaySelMoxViewController::lastMonthBtnPressed()
{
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
    m_logic->moveToTodaysMonth();
    calendarView->jumpToSelectedMonth();
    calendarView->selectTodayIfVisible();
    getDataSouce();
    fetchDataForCurrentMonth();
}

void OvreDaySelMoxViewController::didSelectDate(MoxDate date, bool showPanel)
{
    if (!showPanel || !date.isValid())
        return;
    if (todayOverView)
        todayOverView->setShownDay(date.date());
    done();
}

void OvreDaySelMoxViewController::done()
{
    if (NavigationController* navigation = navigationController())
        navigation->dismissModal(true);
    else
        dismissModal(true);
}
