#pragma once

#include "kit/GuardedDelegate.h"

class QDateTime;
class QString;

// A phone report filter screen with a date range, as the range list and the
// custom range screen it opens see it (`repTransactionFilterViewController`,
// `repCashflowFilterViewController`, `repBillFilterViewController`): they
// hand it the chosen range name or the custom range's two days, and it works
// out the rest when it shows again.
class ReportRangeOpener : public GuardedDelegate
{
public:
    // Kept under the screen's own property (`tranDateTypeString`, ...).
    virtual void setRangeName(const QString& name) = 0;
    virtual void setCustomRange(const QDateTime& start, const QDateTime& end) = 0;

protected:
    ~ReportRangeOpener() = default;
};
