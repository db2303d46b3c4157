#pragma once

#include <QDateTime>
#include <QString>

#include "kit/DelegatePointer.h"
#include "screens/common/PickerDevice.h"
#include "screens/common/PickerOpeners.h"

// A bill's first due date ("START") or end date ("END") chosen on a date
// wheel. The end date may also be "No End Date"; the wheel's bounds keep the
// end on or after the first due date.
class BillDateRules
{
public:
    BillDateRules(const DelegatePointer<BillEditorOpener>& opener, PickerDevice device, const QString& typeOfDate)
        : m_opener(opener), m_device(device), m_typeOfDate(typeOfDate)
    {
    }

    bool isEndDate() const { return m_typeOfDate == QLatin1String("END"); }

    // How the screen starts.
    struct Setup
    {
        QString title;
        bool onlyOnce = false;  // the bill is paid once: no bounds at all
        QDateTime wheelDate;
        QDateTime minimumDate;  // invalid: none
        QDateTime maximumDate;  // invalid: none
        int selectIndex = 0;    // end date: 1 a real date, 0 "No End Date"
        bool wheelShown = true;
    };
    Setup setup() const;

    // "Today" for any moment of the current day, else its row date (MediumDateStyle::rowDate).
    static QString dateLabel(const QDateTime& date);

    // "No End Date" tapped: the bill loses its end date at once.
    void chooseNoEndDate() const;

    // Leaving: the wheel's date goes to the bill, unchanged. The end date only
    // while a real end date is chosen (selectIndex 1). The tablet also
    // relabels the bill editor's date row.
    void writeBack(int selectIndex, const QDateTime& wheelDate) const;

private:
    const DelegatePointer<BillEditorOpener>& m_opener;
    PickerDevice m_device;
    QString m_typeOfDate;
};
