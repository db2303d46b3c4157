/*
 * Gives the screens money text, the data version stamp, notifications and date arithmetic. Money
 * text depends on state: currenyStr and numberFmt first call followSettings, which renews the
 * symbol and the formatter if the settings row's currency has changed. The date methods use no
 * state of this class and pass their arguments to DateRanges or CycleSteps. Until
 * setCurrenyStrBySettings is given a row, money is shown in dollars, and the version stamp is
 * empty until setDBVerString has run.
 */
#include "services/ZVNormalClass.h"

#include "model/ApplicationDBVersion.h"
#include "model/Setting.h"
#include "services/CycleSteps.h"
#include "services/DateRanges.h"
#include "services/LocalNotificationCenter.h"
#include "services/MoneyFormatter.h"
#include "store/Context.h"

namespace {

const QString kDefaultCurrencySymbol = QStringLiteral("$");

// The settings keep the currency as its symbol, " - " and its name
// ("$ - US Dollar"); the symbol may be several characters long.
QString currencySymbolOf(const QString& currencyText)
{
    // section returns the whole text when the separator is absent, so "R$ - Brazilian Real" gives
    // "R$" and a bare "R$" stays as it is. An empty text gives an empty symbol, not the default
    // one.
    return currencyText.section(QStringLiteral(" - "), 0, 0);
}

} // namespace

// The formatter is made from m_currenyStr, so that member has to stay declared before m_numberFmt.
ZVNormalClass::ZVNormalClass()
    : m_currenyStr(kDefaultCurrencySymbol)
    , m_numberFmt(std::make_unique<MoneyFormatter>(m_currenyStr))
{
}

// Defined here because the header only declares MoneyFormatter, and unique_ptr needs the complete
// type to delete it.
ZVNormalClass::~ZVNormalClass() = default;

void ZVNormalClass::setCurrenyStrBySettings(const Setting* settings)
{
    // The row is kept as a bare pointer and read again for later money texts. It must stay alive
    // until another call replaces it; passing null lets go of it.
    m_settings = settings;
    m_currencyText = settings ? settings->currency() : QString();
    m_currenyStr = settings ? currencySymbolOf(m_currencyText) : kDefaultCurrencySymbol;
    m_numberFmt = std::make_unique<MoneyFormatter>(m_currenyStr);
}

void ZVNormalClass::followSettings() const
{
    // Without a row there is nothing to follow, and the default symbol stays.
    if (!m_settings)
        return;
    const QString currency = m_settings->currency();
    // The whole currency text is compared, not the symbol, so an unchanged row costs one string
    // comparison. Going from "$ - US Dollar" to "$ - Canadian Dollar" makes the formatter again
    // although the symbol is the same.
    if (currency == m_currencyText)
        return;
    m_currencyText = currency;
    m_currenyStr = currencySymbolOf(currency);
    m_numberFmt = std::make_unique<MoneyFormatter>(m_currenyStr);
}

const QString& ZVNormalClass::currenyStr() const
{
    followSettings();
    // The reference is to the member itself, so its text changes with the currency. Copy it to
    // keep the present symbol.
    return m_currenyStr;
}

const MoneyFormatter& ZVNormalClass::numberFmt() const
{
    followSettings();
    // A change of currency destroys the old formatter, so ask for it each time instead of keeping
    // the reference.
    return *m_numberFmt;
}

void ZVNormalClass::setDBVerString(const Context& context)
{
    const QList<ApplicationDBVersion*> stamps = context.fetch<ApplicationDBVersion>();
    // With no stamp, or with several, the store counts as up to date, so the daily recalculation
    // does not send it through the 1.0.2 migration. The value is a copy: a stamp changed later
    // shows only after another call.
    m_dbVersionStr = stamps.size() == 1 ? stamps.first()->versionNumber() : QString::fromLatin1(kDataVersion);
}

QString ZVNormalClass::formatterString(double amount) const
{
    // Goes through numberFmt() and not m_numberFmt, since only the accessor checks the settings
    // row first.
    return numberFmt().format(amount);
}

QString ZVNormalClass::formatterString(Money amount) const
{
    return numberFmt().format(amount);
}

void ZVNormalClass::addNotification(const QDateTime& fireDate, double withAmount, const QString& withCategoryName)
{
    if (!m_notificationCenter)
        return;
    const QString category = withCategoryName.isEmpty() ? QStringLiteral("Not Sure") : withCategoryName;
    LocalNotification notification;
    notification.fireDate = fireDate;
    // The two-argument arg fills both places in one pass, so a percent sequence inside an inserted
    // text is not replaced in turn. The amount is formatted now, and a later change of currency
    // does not alter the scheduled text.
    notification.alertBody = QStringLiteral("New expense log of %1 has been added to %2.")
                                 .arg(formatterString(withAmount), category);
    notification.alertAction = QStringLiteral("View");
    m_notificationCenter->scheduleLocalNotification(notification);
}

bool ZVNormalClass::dateIsToday(const QDateTime& date) const
{
    return DateRanges::isToday(date);
}

int ZVNormalClass::dateCompare(const QDateTime& date, const QDateTime& withDate) const
{
    return DateRanges::compareDays(date, withDate);
}

QDateTime ZVNormalClass::getFirstDateFromWeekByDate(const QDateTime& date) const
{
    return DateRanges::weekStart(date);
}

QDateTime ZVNormalClass::getFirstSecByDate(const QDateTime& date) const
{
    return DateRanges::dayStart(date);
}

QDateTime ZVNormalClass::getLastSecByDate(const QDateTime& date) const
{
    return DateRanges::dayEnd(date);
}

QDateTime ZVNormalClass::getMonthFirstDate(const QDateTime& date) const
{
    return DateRanges::monthStart(date);
}

QDateTime ZVNormalClass::getMonthEndDate(const QDateTime& date) const
{
    return DateRanges::monthEnd(date);
}

QDateTime ZVNormalClass::getStartDate(const QString& dateString) const
{
    return DateRanges::rangeStart(dateString);
}

QDateTime ZVNormalClass::getEndDate(const QDateTime& startDate, const QString& withDateString) const
{
    return DateRanges::rangeEnd(startDate, withDateString);
}

QDateTime ZVNormalClass::getStartDate(const QString& cycleString, int beforCycleCount, const QDateTime& withDate) const
{
    return DateRanges::earlierCycleStart(cycleString, beforCycleCount, withDate);
}

QDateTime ZVNormalClass::getStartDate(const QString& cycleString, int beforCycleCount) const
{
    return DateRanges::earlierCycleStartFromNow(cycleString, beforCycleCount);
}

QDateTime ZVNormalClass::getEndDateDateCycleString(const QDateTime& startDate, const QString& cycleString) const
{
    return DateRanges::cycleEnd(startDate, cycleString);
}

int ZVNormalClass::returnDayNum(const QString& englishDayName) const
{
    return DateRanges::weekdayNumber(englishDayName);
}

QDateTime ZVNormalClass::getStartDateWithDateType(int dateType) const
{
    return DateRanges::windowStart(dateType);
}

QDateTime ZVNormalClass::getEndDateDateType(int dateType, const QDateTime& withStartDate) const
{
    // Pass the same dateType that gave the start; the window's end is worked out from both.
    return DateRanges::windowEnd(dateType, withStartDate);
}

QDateTime ZVNormalClass::getDate(const QDateTime& date, const QString& byCycleType) const
{
    // Bill dates have their own steps, getNextDate and getPerDate, which call other functions and
    // need not agree with this one.
    return CycleSteps::forward(date, byCycleType);
}

QDateTime ZVNormalClass::getNextDate(const QDateTime& date, const QString& byCycleType) const
{
    return CycleSteps::nextBillDate(date, byCycleType);
}

QDateTime ZVNormalClass::getPerDate(const QDateTime& date, const QString& byCycleType) const
{
    return CycleSteps::previousBillDate(date, byCycleType);
}

QDateTime ZVNormalClass::getCycleStartDateByMinDate(const QDateTime& minDate, const QDateTime& withCycleStartDate,
                                                    const QString& withCycleType, bool isRule) const
{
    // The first two dates have the same type, so swapping them compiles unnoticed: the minimum
    // comes first, the cycle's start second.
    return CycleSteps::firstOccurrence(minDate, withCycleStartDate, withCycleType, isRule);
}

int ZVNormalClass::getCountOfInsert(const QDateTime& startDate, const QDateTime& repeatEnd,
                                    const QString& typeOfRecurring) const
{
    return CycleSteps::countCycles(startDate, repeatEnd, typeOfRecurring);
}

int ZVNormalClass::getCycleCountByDay(const QDateTime& startDate, const QDateTime& dateEnd, int durationDay) const
{
    return CycleSteps::countByDays(startDate, dateEnd, durationDay);
}

int ZVNormalClass::getCycleCountByMonth(const QDateTime& startDate, const QDateTime& dateEnd, int durationMonth) const
{
    // The -1 for whole years is passed on as it is; countByMonths gives it its meaning.
    return CycleSteps::countByMonths(startDate, dateEnd, durationMonth);
}
