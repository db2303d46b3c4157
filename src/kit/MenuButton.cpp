/*
 * Opens its menu from the button's own clicked signal and adds the menu mark when painting.
 */
#include "kit/MenuButton.h"

#include <QMenu>
#include <QStyleOptionButton>
#include <QStylePainter>

MenuButton::MenuButton(QWidget* parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &MenuButton::openMenu);
}

void MenuButton::setPopupMenu(QMenu* menu)
{
    // The menu is not owned; if it is deleted elsewhere, the pointer turns null and a click does
    // nothing.
    m_menu = menu;
    update();
}

void MenuButton::openMenu()
{
    if (m_menu)
        m_menu->popup(mapToGlobal(rect().bottomLeft()));
}

void MenuButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // QPushButton sets this feature only for a menu given to setMenu.
    if (m_menu)
        option.features |= QStyleOptionButton::HasMenu;
    painter.drawControl(QStyle::CE_PushButton, option);
}
