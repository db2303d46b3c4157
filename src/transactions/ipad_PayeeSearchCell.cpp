/*
 * Gives the payee search row four label rectangles: two columns, at x 10 and 270, on two lines.
 */
#include "transactions/ipad_PayeeSearchCell.h"

ipad_PayeeSearchCell::ipad_PayeeSearchCell(const QString& reuseIdentifier, QWidget* parent)
    : PayeeSearchCell(reuseIdentifier,
                      Frames{QRect(10, 0, 250, 22), QRect(270, 0, 178, 22), QRect(10, 22, 250, 20),
                             QRect(270, 22, 178, 22)},
                      parent)
{
}
