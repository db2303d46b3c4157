#pragma once

#include "screens/common/ImageBackedCell.h"

class QLabel;

// A row of the report pickers and date-range lists: one caption in
// "HelveticaNeue-Bold" 14 and a checkmark when chosen. On the phone it lies
// on the picker rows' background image in their grey; on the tablet it is a
// plain white row.
class ReportListCell : public ImageBackedCell
{
    Q_OBJECT
public:
    ReportListCell(const QString& reuseIdentifier, bool phone);

    QLabel* textLabel() const { return m_label; }
    void show(const QString& caption, bool ticked);

private:
    QLabel* m_label;
};
