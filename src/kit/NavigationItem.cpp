#include "kit/NavigationItem.h"

#include <QLabel>

#include "kit/Fonts.h"
#include "kit/NavigationBar.h"
#include "kit/Palette.h"
#include "kit/ViewController.h"

namespace {
constexpr int sideMargin = 5;
const QSize titleLabelSize(200, 44);
} // namespace

NavigationItem::NavigationItem(ViewController* owner)
    : m_owner(owner)
    , m_titleLabel(new QLabel(this))
{
    m_titleLabel->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnColour)));
    m_titleLabel->resize(titleLabelSize);
    resize(320, NavigationBar::barHeight);
}

QString NavigationItem::title() const
{
    return m_titleLabel->text();
}

void NavigationItem::setTitle(const QString& title)
{
    m_titleLabel->setText(title);
}

void NavigationItem::setTitleView(QWidget* view)
{
    swapIn(m_titleView, view);
    m_titleLabel->setVisible(!m_titleView);
    layoutContents();
}

void NavigationItem::setLeftBarButton(QWidget* button)
{
    swapIn(m_left, button);
    layoutContents();
}

void NavigationItem::setRightBarButton(QWidget* button)
{
    swapIn(m_right, button);
    layoutContents();
}

void NavigationItem::setHidesBackButton(bool hides)
{
    m_hidesBackButton = hides;
    layoutContents();
}

void NavigationItem::setBackButtonWanted(bool wanted)
{
    m_backButtonWanted = wanted;
    layoutContents();
}

void NavigationItem::swapIn(QPointer<QWidget>& slot, QWidget* widget)
{
    if (slot == widget)
        return;
    if (slot)
        slot->hide();
    slot = widget;
    if (widget) {
        widget->setParent(this);
        widget->show();
    }
}

void NavigationItem::resizeEvent(QResizeEvent*)
{
    layoutContents();
}

void NavigationItem::layoutContents()
{
    const int midY = height() / 2;
    auto centreVertically = [midY](QWidget* w, int x) { w->move(x, midY - w->height() / 2); };

    const bool showsBack = m_backButtonWanted && !m_hidesBackButton && !m_left;
    if (showsBack && !m_backButton) {
        m_backButton = BarButton::withImage(NavigationBar::backImageName(), this);
        connect(m_backButton, &QAbstractButton::clicked, m_owner, &ViewController::back);
    }
    if (m_backButton) {
        m_backButton->setVisible(showsBack);
        centreVertically(m_backButton, sideMargin);
    }
    if (m_left)
        centreVertically(m_left, sideMargin);
    if (m_right)
        centreVertically(m_right, width() - sideMargin - m_right->width());

    QWidget* title = m_titleView ? m_titleView.data() : m_titleLabel;
    title->move((width() - title->width()) / 2, midY - title->height() / 2);
}
