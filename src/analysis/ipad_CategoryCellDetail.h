#pragma once

#include "kit/TableViewCell.h"

class QLabel;

// A row of the tablet spending module's lists: the slice's colour, caption,
// share and amount, on the module's dark page (the row draws no background,
// separator or highlight of its own).
class ipad_CategoryCellDetail : public TableViewCell
{
    Q_OBJECT
public:
    explicit ipad_CategoryCellDetail(const QString& reuseIdentifier = QStringLiteral("Cell"));

    QLabel* colorLabel = nullptr;
    QLabel* nameLabel = nullptr;
    QLabel* percentLabel = nullptr;
    QLabel* spentLabel = nullptr; // the owning list sets its colour

protected:
    void paintEvent(QPaintEvent* event) override;
};
