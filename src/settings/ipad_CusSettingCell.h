#pragma once

#include "kit/TableViewCell.h"

class QLabel;

// A row of the tablet's settings list: its caption over a clear background,
// a white rule above it, a grey one below and a white one at the very bottom
// (shown on the last row only).
class ipad_CusSettingCell : public TableViewCell
{
    Q_OBJECT
public:
    explicit ipad_CusSettingCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    QLabel* stringLabel = nullptr;
    QWidget* line1 = nullptr;
    QWidget* line2 = nullptr;
    QWidget* line3 = nullptr;
};
