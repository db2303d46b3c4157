#pragma once

#include <QColor>

#include "kit/Palette.h"
#include "kit/TableViewCell.h"

class QLabel;

// The phone's currency row: the symbol, then " - " and the name.
class CurrencyCell : public TableViewCell
{
    Q_OBJECT
public:
    explicit CurrencyCell(const QString& reuseIdentifier, QWidget* parent = nullptr)
        : CurrencyCell(reuseIdentifier, Palette::headerTitle, parent)
    {
    }

    QLabel* symbolLabel = nullptr;
    QLabel* nameLabel = nullptr;

    static QRect symbolFrame() { return QRect(10, 16, 60, 22); }
    static QRect nameFrame() { return QRect(70, 16, 225, 22); }

    // " - " and the name, ended in "…" at the name label's width (again
    // whenever a row lays the label out anew).
    void setName(const QString& name);

protected:
    CurrencyCell(const QString& reuseIdentifier, const QColor& textColor, QWidget* parent);
    void showName();

private:
    QString m_name;
};
