/*
 * Draws the bar's background and hosts one navigation item stretched over the whole bar. Painting
 * prefers the bar's own pixmap and falls back to a painter shared by every bar. The item is a
 * child widget, so it appears over whatever paintEvent draws. The shadow image is only stored and
 * announced by signal here.
 */
#include "kit/NavigationBar.h"

#include <QPainter>

#include "kit/Images.h"
#include "kit/NavigationItem.h"

namespace {

NavigationBar::BackgroundPainter& defaultBackground()
{
    // Created on the first call, so the image is looked up when a bar paints, not at program
    // start.
    static NavigationBar::BackgroundPainter painter = [](QPainter& p, const QRect& bar) {
        p.drawPixmap(bar, Images::named(QStringLiteral("nav_bar.png")));
    };
    return painter;
}

QString& backImage()
{
    static QString name = QStringLiteral("btn_back.png");
    return name;
}

} // namespace

NavigationBar::NavigationBar(QWidget* parent)
    : QWidget(parent)
{
    resize(320, barHeight);
}

void NavigationBar::setBackgroundImage(const QPixmap& image)
{
    m_background = image;
    update();
}

void NavigationBar::setShadowImage(const QPixmap& image)
{
    // Copies of a pixmap share its cache key, so setting the same image again emits no signal.
    if (image.cacheKey() == m_shadow.cacheKey())
        return;
    m_shadow = image;
    emit shadowImageChanged();
}

void NavigationBar::setDefaultBackground(const BackgroundPainter& painter)
{
    defaultBackground() = painter;
}

QString NavigationBar::backImageName()
{
    return backImage();
}

void NavigationBar::setBackImageName(const QString& name)
{
    backImage() = name;
}

NavigationItem* NavigationBar::item() const
{
    return m_item;
}

void NavigationBar::setItem(NavigationItem* item)
{
    if (m_item == item)
        return;
    // An item that has since moved to another parent is left untouched there.
    if (m_item && m_item->parentWidget() == this) {
        m_item->hide();
        m_item->setParent(nullptr);
    }
    m_item = item;
    if (item) {
        item->setParent(this);
        item->setGeometry(rect());
        item->show();
    }
}

void NavigationBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_background.isNull())
        p.drawPixmap(rect(), m_background);
    else if (defaultBackground())
        defaultBackground()(p, rect());
}

void NavigationBar::resizeEvent(QResizeEvent*)
{
    if (m_item)
        m_item->setGeometry(rect());
}
