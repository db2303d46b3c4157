#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "kit/IndexPath.h"
#include "kit/TableView.h"

// A person's click at the middle of a widget, sent to its window, which hands
// it to whatever lies at that point.
inline void clickThroughTheWindow(QWidget* target)
{
    QWidget* window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, target->mapTo(window, target->rect().center()));
}

// The same at the middle of a table's row, scrolled into view first.
inline void clickRowThroughTheWindow(TableView* table, IndexPath path)
{
    table->scrollToRowAtIndexPath(path, TableView::ScrollPosition::None);
    const QRect row = table->rectForRowAtIndexPath(path).translated(0, -table->contentOffset());
    QWidget* window = table->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, table->viewport()->mapTo(window, row.center()));
}
