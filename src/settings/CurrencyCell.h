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

    // The name after the symbol, ended in "…" where its box is too short;
    // set the row's accessory first, since its tick takes from that box.
    void setName(const QString& name);

protected:
    CurrencyCell(const QString& reuseIdentifier, const QColor& textColor, QWidget* parent);

    // Where the name is drawn: from after the symbol to the row's end, or to
    // a gap before the tick of the chosen row.
    QRect nameBox() const;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showName();

    QString m_name;
};
