#pragma once

#include <QString>
#include <QStringList>

// The order of the reports' group names. A name may begin with a whole number
// ("12 Rent"): when both names do and the numbers differ, the larger number
// comes first in either direction; otherwise the rest after equal numbers, or
// the whole names, are compared without regard to case, in the direction
// asked for. Each function answers -1 (receiver first), 0 or 1.
//
// This is not a strict weak order (it is not transitive across numbered and
// plain names), so never hand it to std::sort: sortNames() is safe with it.
int psuedoNumericCompareByAsc(const QString& receiver, const QString& other);
int psuedoNumericCompareByDesc(const QString& receiver, const QString& other);

// Orders `names` by one of the comparisons with a merge sort, which needs
// nothing of the comparison to end and stays stable, so the same input in the
// same order always gives the same result.
void sortNames(QStringList& names, bool ascending);
