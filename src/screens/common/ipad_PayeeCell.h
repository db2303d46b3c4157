#pragma once

#include "screens/common/ImageBackedCell.h"

class Payee;
class QLabel;
class ZVNormalClass;

// The tablet's payee row: name and memo on the left, the remembered amount
// and category on the right.
class ipad_PayeeCell : public ImageBackedCell
{
    Q_OBJECT
public:
    explicit ipad_PayeeCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    QLabel* categoryLabel = nullptr;
    QLabel* spentLabel = nullptr;
    QLabel* memoLabel = nullptr;
    QLabel* payeeLabel = nullptr;

    // The payee's name, memo, category and remembered amount (signed and
    // coloured by type; a plain number without the money text).
    void showPayee(const Payee* payee, const ZVNormalClass* zvnc);

protected:
    // Whether the row is drawn light (a settings list) rather than dark.
    bool m_light = false;
};
