/*
 * Builds the pieces an editor panel is put together from: a row comes from row(), and
 * putBesideCaption() lays a widget such as a valueField() into it.
 */
#include "screens/common/EditorPanelParts.h"

#include <QHBoxLayout>
#include <QPainter>

#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "kit/TableAppearance.h"
#include "kit/TableViewCell.h"
#include "kit/TextField.h"

namespace EditorPanelParts {

void Band::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Palette::surface);
    // Drawn after the fill, which would otherwise cover the line.
    p.fillRect(QRect(0, 0, width(), 1), Palette::separator);
}

void fillGroupedBackground(QWidget* panel)
{
    // A plain child widget paints its palette's window colour only with this switched on.
    panel->setAutoFillBackground(true);
    QPalette colors = panel->palette();
    colors.setColor(QPalette::Window, TableAppearance::groupedBackground);
    panel->setPalette(colors);
}

TableViewCell* row(const QString& caption, bool opensAScreen, QWidget* parent)
{
    auto* cell = new TableViewCell(TableViewCell::CellStyle::Value1, QString(), parent);
    // The caller has to show the row once it belongs in the panel.
    cell->hide();
    cell->setText(caption);
    if (opensAScreen)
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    else
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    return cell;
}

// Installs a layout on the content view, and a widget holds only one, so call this once per cell.
void putBesideCaption(TableViewCell* cell, QWidget* widget, int captionWidth, int rightMargin, bool keepsItsSize)
{
    auto* line = new QHBoxLayout(cell->contentView());
    line->setContentsMargins(captionWidth, 0, rightMargin, 0);
    if (keepsItsSize)
        line->addWidget(widget, 0, Qt::AlignRight | Qt::AlignVCenter);
    else
        line->addWidget(widget, 1, Qt::AlignVCenter);
}

TextField* valueField(const QString& placeholder)
{
    // Created without a parent; the layout it is added to gives it one.
    auto* field = new TextField;
    field->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 14));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setBorderStyle(TextField::BorderStyle::None);
    field->setTextMargins(0, 0, 0, 0);
    field->setPlaceholderText(placeholder);
    field->setFocusPolicy(Qt::ClickFocus);
    return field;
}

} // namespace EditorPanelParts
