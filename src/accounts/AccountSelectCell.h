#pragma once

#include "screens/common/ImageBackedCell.h"

class QLabel;

// A row of the phone's type picker: the type's icon and name on a white row.
class AccountSelectCell : public ImageBackedCell
{
    Q_OBJECT
public:
    static constexpr int kHeight = 44;

    explicit AccountSelectCell(const QString& reuseIdentifier);

    QLabel* headImageView;
    QLabel* nameLabel;

    void setType(const QString& iconName, const QString& typeName);
    // The chosen row: a checkmark on the phone, the selected background on the tablet.
    virtual void setChosen(bool chosen);
};

// A row of the tablet's type picker: the same on a darker row, the chosen one
// on the selected background.
class ipad_AccountTypeCell : public AccountSelectCell
{
    Q_OBJECT
public:
    explicit ipad_AccountTypeCell(const QString& reuseIdentifier);
    void setChosen(bool chosen) override;
};
