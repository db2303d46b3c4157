/*
 * Fills the settings row with starting values, by one of two paths. A new row has its defaults set
 * outright, while an existing row is checked field by field before anything is written. Both paths
 * share the payee table and the text constants, and the device decides which range and sort fields
 * are involved. Nothing is saved here.
 */
#include "app/SettingDefaults.h"

#include <QStringList>

#include "app/OneTimeUpgrade.h"
#include "model/Setting.h"

namespace {

const QString kCurrency = QStringLiteral("$ - US Dollar");
const QString kWeekStart = QStringLiteral("Sunday");
const QString kMonth = QStringLiteral("Month");
const QString kAllDates = QStringLiteral("All Dates");
const QString kMonthly = QStringLiteral("Monthly");
const QString kNewestFirst = QStringLiteral("DESC");

using FlagSetter = void (Setting::*)(bool);
using TextGetter = QString (Setting::*)() const;
using TextSetter = void (Setting::*)(const QString&);

// Asks whether the attribute is present, not what it holds, so a stored false counts as the user's
// choice and survives.
void fillAbsentFlag(Setting& row, int attribute, FlagSetter set, bool value)
{
    if (!row.hasValue(attribute))
        (row.*set)(value);
}

void fillEmptyText(Setting& row, TextGetter get, TextSetter set, const QString& value)
{
    if ((row.*get)().isEmpty())
        (row.*set)(value);
}

// The payee flags default alike for a new row and an existing one.
struct FlagDefault
{
    int attribute;
    FlagSetter set;
    bool value;
};
// One table serves both paths: fillNewRow sets each value outright, completeExistingRow only where
// the flag is absent.
const FlagDefault kPayeeFlags[] = {
    {Setting::Attr::payeeCategory, &Setting::setPayeeCategory, true},
    {Setting::Attr::payeeName, &Setting::setPayeeName, true},
    {Setting::Attr::payeeMemo, &Setting::setPayeeMemo, false},
    {Setting::Attr::payeeTranAmount, &Setting::setPayeeTranAmount, true},
    {Setting::Attr::payeeTranClear, &Setting::setPayeeTranClear, false},
    {Setting::Attr::payeeTranType, &Setting::setPayeeTranType, true},
};

// An existing row without the budget style predates the new style and so
// keeps the old one.
void fillAbsentBudgetAndPayeeFlags(Setting& row)
{
    fillAbsentFlag(row, Setting::Attr::budgetNewStyle, &Setting::setBudgetNewStyle, false);
    for (const FlagDefault& flag : kPayeeFlags)
        fillAbsentFlag(row, flag.attribute, flag.set, flag.value);
}

} // namespace

void SettingDefaults::fillNewRow(Setting& row, DeviceFamily device)
{
    row.setCurrency(kCurrency);
    row.setWeekstartday(kWeekStart);
    row.setIsBefore(false);
    row.setBudgetNewStyle(true);
    for (const FlagDefault& flag : kPayeeFlags)
        (row.*flag.set)(flag.value);
    row.setBudgetNewStyleCycle(kMonth);
    if (device == DeviceFamily::Phone) {
        row.setExpDRString(kMonth);
    } else {
        row.setAccDRstring(kAllDates);
        row.setCateDRstring(kMonthly);
        row.setSortType(kNewestFirst);
    }
    // A new store needs no upgrade.
    row.setOthers20(QString::fromLatin1(OneTimeUpgrade::kDoneMarker));
}

// Leaves others20 alone, so an older row without the marker still makes OneTimeUpgrade::isNeeded
// answer true. The currency and the first weekday are not filled in either.
void SettingDefaults::completeExistingRow(Setting& row, DeviceFamily device)
{
    const bool phone = device == DeviceFamily::Phone;
    fillAbsentFlag(row, Setting::Attr::isBefore, &Setting::setIsBefore, false);
    if (phone)
        fillEmptyText(row, &Setting::expDRString, &Setting::setExpDRString, kMonth);
    fillAbsentBudgetAndPayeeFlags(row);
    fillEmptyText(row, &Setting::budgetNewStyleCycle, &Setting::setBudgetNewStyleCycle, kMonth);
    // The fields below belong to the tablet, so the phone leaves them as found.
    if (phone)
        return;
    fillEmptyText(row, &Setting::accDRstring, &Setting::setAccDRstring, kAllDates);
    // Unlike the other texts, this one is replaced even when it holds something, if the range is
    // unknown. "Weekly" stays, while "Month" or an empty text becomes "Monthly".
    if (!isKnownCategoryRange(row.cateDRstring()))
        row.setCateDRstring(kMonthly);
    fillEmptyText(row, &Setting::sortType, &Setting::setSortType, kNewestFirst);
}

bool SettingDefaults::isKnownCategoryRange(const QString& range)
{
    static const QStringList known{QStringLiteral("Monthly"), QStringLiteral("Quarterly"), QStringLiteral("Yearly"),
                                   QStringLiteral("Weekly"),  QStringLiteral("Biweekly"),  QStringLiteral("All Dates"),
                                   QStringLiteral("Custom")};
    // The comparison is exact and case-sensitive, so "monthly" is not known.
    return known.contains(range);
}
