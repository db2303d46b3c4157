#pragma once

#include <QColor>
#include <QString>
#include <functional>

#include "kit/IndexPath.h"
#include "kit/Palette.h"

class TableView;

// One button behind a swiped row ("Delete", "Duplicate"). The table closes the
// swipe, then calls the handler with the row it belongs to.
struct TableViewRowAction
{
    enum class Style { Destructive, Normal };

    QString title;
    Style style = Style::Destructive;
    std::function<void(TableView*, IndexPath)> handler;
    QColor color; // invalid: red for Destructive, grey for Normal

    QColor backgroundColor() const
    {
        if (color.isValid())
            return color;
        return style == Style::Destructive ? Palette::destructive : Palette::chevron;
    }
};
