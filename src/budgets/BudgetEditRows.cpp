/*
 * Builds the cells of the budget editor and returns them as a plain struct of pointers. make()
 * creates the captioned cells through makeCell() and lays the amount field and the rollover switch
 * into theirs with putBesideCaption(); at() maps a table row to its cell.
 */
#include "budgets/BudgetEditRows.h"

#include <QHBoxLayout>
#include <algorithm>

#include "kit/Fonts.h"
#include "kit/TableViewCell.h"
#include "kit/TextField.h"
#include "widgets/UICustomSwitch.h"

namespace {

constexpr int kCaptionWidth = 120;

// Cells that open a screen get the disclosure arrow; the others show no selection, as their
// control sits in the row.
TableViewCell* makeCell(QWidget* page, const QString& caption, bool opensScreen)
{
    auto* cell = new TableViewCell(TableViewCell::CellStyle::Value1, QString(), page);
    cell->hide();
    cell->setText(caption);
    if (opensScreen)
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    else
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    return cell;
}

// Adding the widget to the layout gives it a parent, so callers create it without one. The left
// margin of 120 keeps the caption clear; a widget that keeps its size sits at the right, the other
// kind fills the width.
void putBesideCaption(TableViewCell* cell, QWidget* widget, bool keepsItsSize)
{
    auto* row = new QHBoxLayout(cell->contentView());
    row->setContentsMargins(kCaptionWidth, 0, 12, 0);
    if (keepsItsSize)
        row->addWidget(widget, 0, Qt::AlignRight | Qt::AlignVCenter);
    else
        row->addWidget(widget, 1, Qt::AlignVCenter);
}

} // namespace

BudgetEditRows BudgetEditRows::make(QWidget* page)
{
    BudgetEditRows rows;
    rows.nameCell = makeCell(page, QStringLiteral("Category"), true);
    rows.amountCell = makeCell(page, QStringLiteral("Amount"), false);
    rows.cycleCell = makeCell(page, QStringLiteral("Cycle"), true);
    rows.dateCell = makeCell(page, QStringLiteral("Start Date"), true);
    rows.rolloverCell = makeCell(page, QStringLiteral("Rollover"), false);

    rows.amountText = new TextField;
    rows.amountText->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 15));
    rows.amountText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rows.amountText->setBorderStyle(TextField::BorderStyle::None);
    rows.amountText->setFocusPolicy(Qt::ClickFocus);
    putBesideCaption(rows.amountCell, rows.amountText, false);

    rows.rolloverSwitch = new UICustomSwitch(QRect(0, 0, 90, 27));
    rows.rolloverSwitch->setFixedSize(90, 27);
    putBesideCaption(rows.rolloverCell, rows.rolloverSwitch, true);
    return rows;
}

TableViewCell* BudgetEditRows::at(int row) const
{
    // The order must match the row numbers the screen tests; row 7 is clamped to 4 and gives
    // rolloverCell.
    TableViewCell* const cells[] = {nameCell, amountCell, cycleCell, dateCell, rolloverCell};
    return cells[std::clamp(row, 0, 4)];
}
