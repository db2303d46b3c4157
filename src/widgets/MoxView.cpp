/*
 * Builds a weekday header above a content widget holding the grid, and passes most calls straight
 * to that grid. The constructor fixes all geometry from the frame it is given; nothing here lays
 * the parts out again on a later resize. Day marks are computed by CalendarMarks and put on the
 * grid's front month view. Requests for another month go to the delegate, not to the grid.
 */
#include "widgets/MoxView.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLocale>

#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "services/BillItemClass.h"
#include "services/CalendarMarks.h"
#include "services/MoxLogic.h"
#include "widgets/MoxGridView.h"
#include "widgets/MoxMonthView.h"
#include "widgets/MoxTileView.h"
#include "widgets/MoxViewDelegate.h"

MoxView::MoxView(const QRect& frame, MoxViewDelegate* delegate, MoxLogic& logic, bool withShowModule,
                 const ZVNormalClass* zvnc, QWidget* parent)
    : QWidget(parent)
    , m_delegate(delegate)
    , m_logic(logic)
    , m_isIpadShow(withShowModule)
{
    // Must come before buildHeader(), which takes the header's width, and on the phone its column
    // limit, from width().
    setGeometry(frame);
    const int header = headerHeight(withShowModule);
    buildHeader(header);
    m_content = new QWidget(this);
    m_content->setGeometry(0, header, frame.width(), frame.height() - header);
    const QSize tile = tileSize(withShowModule);
    // Tablet tiles are centred: seven of 86 make 602, so a frame 608 wide starts them at x = 3.
    // The left rule stands there and the right one at 3 + 602 = 605. The rules are fixed numbers,
    // so another frame width would part them from the tiles.
    const QPoint origin = withShowModule ? QPoint((frame.width() - 7 * tile.width()) / 2, 0) : QPoint(1, 0);
    m_grid = new MoxGridView(origin, tile, delegate, logic, withShowModule, zvnc, m_content);
    if (withShowModule) {
        for (const QRect& line : {QRect(3, 0, 1, 431), QRect(605, 0, 1, 431), QRect(4, 431, 602, 1)}) {
            auto* rule = new QWidget(m_content);
            rule->setGeometry(line);
            rule->setStyleSheet(QStringLiteral("background: %1;").arg(Palette::css(Palette::calendarRule)));
        }
    }
}

QSize MoxView::tileSize(bool isIpadShow)
{
    return isIpadShow ? QSize(86, 72) : QSize(46, 72);
}

void MoxView::buildHeader(int height)
{
    auto* header = new QWidget(this);
    header->setGeometry(0, 0, width(), height);
    auto* background = new QLabel(header);
    background->setScaledContents(true);
    const QString image = m_isIpadShow ? QStringLiteral("ipad_week_601_22.png") : QStringLiteral("week_bg_320_22.png");
    background->setPixmap(Images::named(image));
    background->setGeometry(m_isIpadShow ? QRect(3, 8, 603, 22) : QRect(1, 0, 320, 22));

    const int step = m_isIpadShow ? 85 : 46;
    const int limit = m_isIpadShow ? 595 : width();
    int day = int(m_logic.firstWeekday());
    const QFont font = Fonts::named(QStringLiteral("HelveticaNeue-Bold"), m_isIpadShow ? 12 : 11);
    const QFontMetrics metrics(font);
    const QLocale locale;
    // Tablet columns start at 2, 87 and so on to 512; the next, 597, is past the limit, which
    // leaves seven. A phone 320 wide stops after 276, also seven, and stays at seven up to a width
    // of 322. The day number follows QLocale, 1 for Monday to 7 for Sunday, and 7 % 7 + 1 wraps
    // back to 1.
    for (int x = m_isIpadShow ? 2 : 0; x < limit; x += step, day = day % 7 + 1) {
        const QRect column = m_isIpadShow ? QRect(x, 3, 85, 32) : QRect(x, 0, 46, 22);
        // A short name that leaves no gap to its neighbours ("الاثنين") gives
        // way to the narrow one.
        QString text = locale.standaloneDayName(day, QLocale::ShortFormat);
        if (metrics.horizontalAdvance(text) > column.width() - 6)
            text = locale.standaloneDayName(day, QLocale::NarrowFormat);
        auto* name = new QLabel(text, header);
        name->setGeometry(column);
        name->setAlignment(Qt::AlignCenter);
        name->setFont(font);
        name->setStyleSheet(m_isIpadShow ? QStringLiteral("color: %1; background: transparent;")
            .arg(Palette::css(Palette::calendarNameTablet))
                                         : QStringLiteral("color: %1; background: transparent;")
                                             .arg(Palette::css(Palette::calendarName)));
    }
}

MoxDate MoxView::selectedDate() const
{
    const MoxTileView* tile = m_grid->selectedTile();
    return tile ? tile->date : MoxDate();
}

void MoxView::slideDown()
{
    m_grid->slideDown();
}

void MoxView::slideUp()
{
    m_grid->slideUp();
}

void MoxView::jumpToSelectedMonth()
{
    m_grid->jumpToSelectedMonth();
}

void MoxView::selectTodayIfVisible()
{
    m_grid->selectTodayIfVisible();
}

bool MoxView::isSliding() const
{
    return m_grid->transitioning();
}

void MoxView::paidmarkTilesForDates(const QList<Transaction*>& transactions)
{
    // The sums go to the view that is in front at the moment of this call, so call it once the
    // wanted month is there.
    m_grid->frontMonthView()->markTransactionSums(CalendarMarks::transactionSums(transactions));
}

void MoxView::paidmarkTilesForDates(const QList<BillItemClass>& unpaid, const QList<BillItemClass>& paid,
                                    const QDateTime& now)
{
    m_grid->frontMonthView()->markBillStates(CalendarMarks::billStates(unpaid, paid, now));
}

void MoxView::showPreviousMonth()
{
    // A request made during a slide is dropped, not queued, and without a delegate nothing
    // happens.
    if (!isSliding() && m_delegate)
        m_delegate->showPreviousMonth();
}

void MoxView::showFollowingMonth()
{
    if (!isSliding() && m_delegate)
        m_delegate->showFollowingMonth();
}
