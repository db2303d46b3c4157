#pragma once

#include <QWidget>

class TableViewCell;
class TextField;

// The parts that the transaction editor's, quick entry's and the bill
// editor's panels are built of.
namespace EditorPanelParts {

// The band a wheel or the keypad turns in: white under a hairline, as a
// keyboard would sit.
class Band : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The grouped table's colour behind a panel wider than its table.
void fillGroupedBackground(QWidget* panel);
// A hidden row with its caption: one that opens a screen shows the
// disclosure indicator, one edited in place is never selected.
TableViewCell* row(const QString& caption, bool opensAScreen, QWidget* parent);
// A row's widget right of its caption: one that keeps its size sits at the
// right end, any other fills the room up to the right margin.
void putBesideCaption(TableViewCell* cell, QWidget* widget, int captionWidth, int rightMargin,
                      bool keepsItsSize = false);
// A bold, right-aligned field without a border; editing begins with a tap or
// the screen's choice, never by itself.
TextField* valueField(const QString& placeholder = QString());

} // namespace EditorPanelParts
