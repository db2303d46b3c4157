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

    // Places the share and the amount once their texts are set: the amount
    // keeps the size of the texts beside it where the room of both allows,
    // taking from the share's box what the share does not use, and the
    // share ends a gap before the amount begins, so the two never touch.
    void placeShareAndAmount();

protected:
    void paintEvent(QPaintEvent* event) override;
};
