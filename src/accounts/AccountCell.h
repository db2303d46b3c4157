#pragma once

#include "screens/common/ImageBackedCell.h"

class ImageButton;
class QLabel;

// A row of the phone's account list: the account's name and type on the left,
// its balance on the right, and in edit mode a delete button before them.
class AccountCell : public ImageBackedCell
{
    Q_OBJECT
public:
    static constexpr int kHeight = 50;

    explicit AccountCell(const QString& reuseIdentifier);

    QLabel* nameLabel;
    QLabel* typeLabel;
    QLabel* blanceLabel;
    ImageButton* celleditBtn;

    // Edit mode: the delete button comes in and the labels make room for it;
    // animated when the labels actually move.
    void layOutifEdit(bool editing);
};
