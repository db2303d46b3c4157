#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

#include "services/ChartPalette.h"
#include "services/Money.h"

class Context;
class LocalNotificationCenter;
class MoneyFormatter;
class Setting;

// The shared helper every screen reaches as the delegate's `zvnc`: money text,
// the chart palettes, the data version stamp, the "new expense" notification,
// day boundaries, named date ranges and the arithmetic over cycle names.
// Dates are in local time; "now" is the Clock's.
class ZVNormalClass
{
public:
    ZVNormalClass();
    ~ZVNormalClass();
    ZVNormalClass(const ZVNormalClass&) = delete;
    ZVNormalClass& operator=(const ZVNormalClass&) = delete;

    // The data version stamp of a new store, and of one the migrations have
    // brought up to date.
    static constexpr const char* kDataVersion = "1.0.2";

    // --- Money, palettes, version stamp, notification

    const QString& currenyStr() const;
    const MoneyFormatter& numberFmt() const;
    const QString& dbVersionStr() const { return m_dbVersionStr; }

    // Takes the symbol from the settings row ("$ - US Dollar" gives "$") and
    // formats money with it from now on; without a row the symbol is "$".
    // The money text follows the row from then on: whatever changes its
    // currency (a choice, a rollback, a restore), every text made after the
    // change has the new symbol, so a screen that fills itself on the store's
    // announcement of that change already shows it.
    void setCurrenyStrBySettings(const Setting* settings);
    // Reads the data version stamp; anything but exactly one stamp reads "1.0.2".
    void setDBVerString(const Context& context);

    QString formatterString(double amount) const;
    QString formatterString(Money amount) const;

    RgbColor getExpColor(int index) const { return ChartPalette::expenseColor(index); }
    RgbColor getIncColor(int index) const { return ChartPalette::incomeColor(index); }

    // Where addNotification hands its notifications; none connected, none is sent.
    void setNotificationCenter(LocalNotificationCenter* center) { m_notificationCenter = center; }
    // "New expense log of <amount> has been added to <category>." at `fireDate`;
    // an empty category name reads "Not Sure".
    void addNotification(const QDateTime& fireDate, double withAmount, const QString& withCategoryName);

    // --- Day boundaries

    bool dateIsToday(const QDateTime& date) const;
    // 1, 0 or -1 by calendar day; an absent date counts as later than any other.
    int dateCompare(const QDateTime& date, const QDateTime& withDate) const;
    QDateTime getFirstDateFromWeekByDate(const QDateTime& date) const; // Sunday 00:00:00
    QDateTime getFirstSecByDate(const QDateTime& date) const;          // 00:00:00
    QDateTime getLastSecByDate(const QDateTime& date) const;           // 23:59:59
    QDateTime getMonthFirstDate(const QDateTime& date) const;          // the 1st, 00:00:00
    QDateTime getMonthEndDate(const QDateTime& date) const;            // the last day, 23:59:59

    // --- Named date ranges and cycle windows

    // "This Month", "Last 30 days", ...: the start counted from now, the end
    // counted from the start passed in.
    QDateTime getStartDate(const QString& dateString) const;
    QDateTime getEndDate(const QDateTime& startDate, const QString& withDateString) const;

    // The start of the cycle `beforCycleCount` cycles before the one holding
    // `withDate` (or now), and the end of a cycle that begins at `startDate`.
    QDateTime getStartDate(const QString& cycleString, int beforCycleCount, const QDateTime& withDate) const;
    QDateTime getStartDate(const QString& cycleString, int beforCycleCount) const;
    QDateTime getEndDateDateCycleString(const QDateTime& startDate, const QString& cycleString) const;

    int returnDayNum(const QString& englishDayName) const; // Monday 1 ... Sunday 7, else 0

    // The overview's windows: 0 today, 1 this week, 2 this month, 3 this year.
    QDateTime getStartDateWithDateType(int dateType) const;
    QDateTime getEndDateDateType(int dateType, const QDateTime& withStartDate) const;

    // --- Cycle steps and counts

    QDateTime getDate(const QDateTime& date, const QString& byCycleType) const;
    QDateTime getNextDate(const QDateTime& date, const QString& byCycleType) const;
    QDateTime getPerDate(const QDateTime& date, const QString& byCycleType) const;
    QDateTime getCycleStartDateByMinDate(const QDateTime& minDate, const QDateTime& withCycleStartDate,
                                         const QString& withCycleType, bool isRule) const;
    int getCountOfInsert(const QDateTime& startDate, const QDateTime& repeatEnd,
                         const QString& typeOfRecurring) const;
    int getCycleCountByDay(const QDateTime& startDate, const QDateTime& dateEnd, int durationDay) const;
    // A `durationMonth` of -1 counts whole years.
    int getCycleCountByMonth(const QDateTime& startDate, const QDateTime& dateEnd, int durationMonth) const;

private:
    // Makes the symbol and the formatter again when the row's currency is
    // no longer the one they were made from.
    void followSettings() const;

    const Setting* m_settings = nullptr;
    mutable QString m_currencyText; // the row's currency the symbol was taken from
    mutable QString m_currenyStr;
    mutable std::unique_ptr<MoneyFormatter> m_numberFmt;
    QString m_dbVersionStr;
    LocalNotificationCenter* m_notificationCenter = nullptr;
};
