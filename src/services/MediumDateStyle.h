#pragma once

#include <QDateTime>
#include <QString>

// The program's one writer of dates for people: the styles of the user's
// locale as ICU writes them (Qt has no medium date format), made for the
// locale that QLocale() names, so every locale shows its own month names,
// order and digits.
//
//   format(day)        medium style             "Mar 5, 2026"    "05.03.2026"
//   rowDate(day)       medium, two-digit day    "Mar 05, 2026"   "05.03.2026"
//   formatLong(day)    long style               "March 5, 2026"  "5. März 2026"
//   shortTime(time)    short time style         "9:05 PM"        "21:05"
//
// An invalid date or time gives the empty text.
namespace MediumDateStyle {

QString format(const QDateTime& date);
QString format(const QDate& day);
// A row's date in lists, captions and pickers: the medium style with the day
// written in two digits, so that the rows' dates line up.
QString rowDate(const QDateTime& date);
QString rowDate(const QDate& day);
QString formatLong(const QDateTime& date);
QString shortTime(const QTime& time);

// A text of these for a file read by other programs (a CSV): its no-break
// spaces (ICU writes one before "PM") as plain blanks.
QString plain(QString text);

} // namespace MediumDateStyle
