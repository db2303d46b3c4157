#pragma once

#include "screens/common/SearchCell.h"

// The tablet's search result row: the phone's row laid out across the
// 484-point sheet, 43 points high.
class ipad_SearchCell : public SearchCell
{
    Q_OBJECT
public:
    static constexpr int kHeight = 43;

    explicit ipad_SearchCell(const QString& reuseIdentifier);

protected:
    // The amount and the date keep to the right edge of the sheet.
    void resizeEvent(QResizeEvent* event) override;
    // The category and the memo run up to what is laid out at the right.
    void showTexts() override;
};
