#pragma once

#include <QPointer>
#include <QPushButton>

class QMenu;

// A button that opens a menu below itself and returns at once; the chosen
// entry's action runs later. It looks as a button with a menu does.
// (QPushButton::setMenu would wait for the choice in an event loop of its
// own, and a screen released meanwhile would be deleted under it.)
class MenuButton : public QPushButton
{
    Q_OBJECT
public:
    explicit MenuButton(QWidget* parent = nullptr);

    void setPopupMenu(QMenu* menu);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void openMenu();

    QPointer<QMenu> m_menu;
};
