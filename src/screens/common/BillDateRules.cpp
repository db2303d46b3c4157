/*
 * Turns a bill's start time, end time and cycle into the wheel's starting state, and puts the
 * picked date back into the bill. writeBack calls setup() again, so a bill that is "Only Once" at
 * that moment gets its start time set even on the end-date screen. With the opener gone, setup()
 * falls back to the current time and nothing is written.
 */
#include "screens/common/BillDateRules.h"

#include "screens/common/WheelPickerRules.h"
#include "store/Clock.h"

BillDateRules::Setup BillDateRules::setup() const
{
    Setup s;
    BillEditorOpener* bill = m_opener.get();
    const QDateTime start = bill ? bill->starttime() : QDateTime();
    const QDateTime end = bill ? bill->endtime() : QDateTime();
    if (bill && bill->cycleText() == QLatin1String("Only Once")) {
        s.title = QStringLiteral("Set Due Date");
        s.onlyOnce = true;
        s.wheelDate = start;
    } else if (!isEndDate()) {
        s.title = QStringLiteral("Set Due Date");
        s.wheelDate = start;
        s.maximumDate = end;
    } else {
        // With a start of 1 March and an end of 1 June, minimumDate is 1 March, the wheel opens on
        // 1 June and selectIndex is 1. Without an end, selectIndex is 0 and the hidden wheel holds
        // the current time.
        s.title = QStringLiteral("Set End Date");
        s.minimumDate = start;
        s.selectIndex = end.isValid() ? 1 : 0;
        s.wheelShown = end.isValid();
        s.wheelDate = end.isValid() ? end : Clock::now();
    }
    if (!s.wheelDate.isValid())
        s.wheelDate = Clock::now();
    return s;
}

QString BillDateRules::dateLabel(const QDateTime& date)
{
    if (date.date() == Clock::today())
        return QStringLiteral("Today");
    return WheelPickerRules::dateText(date);
}

void BillDateRules::chooseNoEndDate() const
{
    if (BillEditorOpener* bill = m_opener.get())
        bill->setEndtime(QDateTime());
}

void BillDateRules::writeBack(int selectIndex, const QDateTime& wheelDate) const
{
    BillEditorOpener* bill = m_opener.get();
    if (!bill)
        return;
    const bool tablet = m_device == PickerDevice::Tablet;
    if (!isEndDate() || setup().onlyOnce) {
        bill->setStarttime(wheelDate);
        if (tablet)
            bill->setStartDateCaption(WheelPickerRules::dateText(wheelDate));
        return;
    }
    if (selectIndex != 0)
        bill->setEndtime(wheelDate);
    if (tablet) {
        // Read back from the bill, so the caption fits whichever choice it now holds.
        const QDateTime end = bill->endtime();
        bill->setEndDateCaption(end.isValid() ? WheelPickerRules::dateText(end) : QStringLiteral("No End Date"));
    }
}
