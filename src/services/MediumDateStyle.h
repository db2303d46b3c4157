#pragma once

#include <QDateTime>
#include <QString>

// A date in the medium style of the user's locale ("Mar 5, 2026" in English),
// as ICU writes it: Qt has no medium date format. The time of day is left out.
namespace MediumDateStyle {

// An invalid date gives the empty text.
QString format(const QDateTime& date);
QString format(const QDate& day);
// The long style of the same locale: "March 5, 2026".
QString formatLong(const QDateTime& date);

} // namespace MediumDateStyle
