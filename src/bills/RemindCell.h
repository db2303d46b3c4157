#pragma once

#include "screens/common/ImageBackedCell.h"

class BillItemClass;
class QLabel;
class ZVNormalClass;

// A row of the reminder lists: the category icon, the bill's name over its due
// date, "Income" for an income, the amount, the state icon and a chevron. The
// phone row is 55 points high and shows the amount due; the tablet row is 44
// points high and shows what is still open.
class RemindCell : public ImageBackedCell
{
    Q_OBJECT
public:
    enum class Device { Phone, Tablet };
    static int heightFor(Device device) { return device == Device::Phone ? 55 : 44; }

    RemindCell(Device device, const QString& reuseIdentifier);

    QLabel* categoryIconImage;
    QLabel* payIconImage;
    QLabel* nameLabel;
    QLabel* amountLabel;
    QLabel* dateLabel;
    QLabel* typeLabel;

    // Fills the row for entry `entry`, the `row`th of the list.
    void fill(const BillItemClass& entry, int row, const ZVNormalClass& zvnc);

private:
    Device m_device;
};
