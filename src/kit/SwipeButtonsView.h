#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "kit/TableViewRowAction.h"

// The buttons uncovered behind a swiped row, the first action at the right edge.
class SwipeButtonsView : public QWidget
{
    Q_OBJECT
public:
    SwipeButtonsView(const QList<TableViewRowAction>& actions, QWidget* parent);

    const QList<TableViewRowAction>& actions() const { return m_actions; }
    // The width the buttons take together: how far the row slides.
    int preferredWidth() const;
    void onTap(std::function<void(int index)> handler) { m_handler = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int buttonWidth(int index) const;
    QRect buttonRect(int index) const;

    QList<TableViewRowAction> m_actions;
    std::function<void(int)> m_handler;
};
