#include "settings/SettingsRows.h"

#include <QHBoxLayout>
#include <QLabel>

#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "kit/TableViewCell.h"

namespace SettingsRows {

// A caption or a value that the row cannot give its whole width (a long
// currency's name) shrinks and then is elided, never cut at the row's edge.
QLabel* textLabel(const QString& text, const QFont& font, const QColor& color)
{
    auto* label = new FittingLabel(text);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    return label;
}

QLabel* valueLabel()
{
    return textLabel(QString(), Fonts::named(QStringLiteral("HelveticaNeue"), 15), kValue);
}

TableViewCell* captionedCell(const QString& caption, const QList<QWidget*>& values, bool opens)
{
    auto* cell = new TableViewCell;
    cell->setBackgroundColor(Palette::surface);
    if (opens)
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    else
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    auto* row = new QHBoxLayout(cell->contentView());
    row->setContentsMargins(15, 0, opens ? 4 : 12, 0);
    row->setSpacing(4);
    row->addWidget(textLabel(caption, Fonts::named(QStringLiteral("HelveticaNeue-Medium"), 16), kCaption), 1);
    for (QWidget* value : values)
        row->addWidget(value, 0, Qt::AlignVCenter);
    return cell;
}

} // namespace SettingsRows
