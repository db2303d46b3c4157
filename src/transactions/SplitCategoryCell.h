#pragma once

#include <QRect>

#include "kit/TableViewCell.h"

class QLabel;
class TextField;

// A split row (phone): the category's name over a memo field and an amount
// field, each on its own background. The budget set-up uses it too, with the
// memo part hidden, so the five parts stay reachable by name.
class SplitCategoryCell : public TableViewCell
{
    Q_OBJECT
public:
    explicit SplitCategoryCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    QLabel* nameLabel = nullptr;
    TextField* memoText = nullptr;
    TextField* amountText = nullptr;
    QLabel* memoBg = nullptr;
    QLabel* amountBg = nullptr;

    // The field backgrounds as images: the row's own, and the tablet's while
    // a field is being edited.
    static void registerImages();

public:
    // Where the parts sit; the twins differ only in these.
    struct Frames
    {
        QRect name;
        qreal nameFont;
        QString memoImage, amountImage;
        QRect memoBg, amountBg, memo, amount;
        Qt::Alignment amountAlignment;
    };

protected:
    SplitCategoryCell(const QString& reuseIdentifier, const Frames& frames, QWidget* parent);
};
