#pragma once

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include "kit/AlertView.h"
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

// Where a person sees a widget: the middle of it in its window, to click
// there later whatever has moved meanwhile.
inline QPoint placeInTheWindow(QWidget* target)
{
    return target->mapTo(target->window(), target->rect().center());
}

inline void clickThroughTheWindowAt(QWidget* window, QPoint at)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

// A person turning the mouse wheel over a table, `notches` towards the end
// of its rows (negative: towards the start). The window would hand the turn
// to the widget under the pointer and on up to the table; an event sent from
// here does not travel up, so it goes to the table's viewport itself.
inline void turnTheWheelOverTable(TableView* table, int notches)
{
    QWidget* viewport = table->viewport();
    const QPointF at = viewport->rect().center();
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
}

// A click on the open alert's button of that title, through the window;
// false when no alert is open or it has no such button.
inline bool answerTheAlert(const QString& title)
{
    AlertView* alert = AlertView::topAlert();
    if (!alert || !alert->isVisible())
        return false;
    for (QPushButton* button : alert->findChildren<QPushButton*>()) {
        if (button->text() == title) {
            clickThroughTheWindow(button);
            return true;
        }
    }
    return false;
}
