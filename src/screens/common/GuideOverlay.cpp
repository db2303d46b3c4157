/*
 * Lays a shaded hint card over its parent and remembers in the user defaults that it was shown.
 * showOnce() decides on visibility, and the button's click, which the keys also go through,
 * records the key again and hides the overlay. cardRect() is the one source of geometry for
 * painting and for placing the button, so the two stay aligned.
 */
#include "screens/common/GuideOverlay.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "kit/UserDefaults.h"
#include "screens/ShellArt.h"

GuideOverlay::GuideOverlay(const QString& text, const QString& buttonTitle, const QString& key, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
    , m_key(key)
    , m_button(new QPushButton(buttonTitle, this))
{
    m_button->setFont(Fonts::bold(14));
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none;"
                                           " border-radius: 8px; }")
                                .arg(Palette::css(Palette::textOnColour), Palette::css(Palette::chosen)));
    connect(m_button, &QPushButton::clicked, this, [this] {
        UserDefaults::standard().setValue(m_key, true);
        hide();
    });
    setFocusPolicy(Qt::StrongFocus);
    // Hidden explicitly, so that showing the parent does not bring the guide up before showOnce()
    // asks for it.
    hide();
}

bool GuideOverlay::showOnce(bool due)
{
    UserDefaults& defaults = UserDefaults::standard();
    // The key's presence counts, not its value: even a stored false would keep the guide away.
    const bool show = due && !defaults.contains(m_key);
    if (show)
        defaults.setValue(m_key, true);
    setVisible(show);
    if (show) {
        raise();
        setFocus(); // taken as it shows, once its screen is on display
    }
    return show;
}

void GuideOverlay::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        m_button->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

QRect GuideOverlay::cardRect() const
{
    return QRect(30, height() / 2 - 80, width() - 60, 150);
}

void GuideOverlay::resizeEvent(QResizeEvent*)
{
    const QRect card = cardRect();
    // On a 320 by 480 overlay the card is (30, 160, 260, 150), so the button lands at (99, 259),
    // below the text area, which ends at y 249.
    m_button->setGeometry(card.center().x() - 60, card.bottom() - 50, 120, 36);
}

void GuideOverlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Palette::guideShade);
    const QRect card = cardRect();
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::surface);
    p.drawRoundedRect(card, 12, 12);
    p.setPen(ShellArt::kNavBar);
    p.setFont(Fonts::bold(15));
    p.drawText(card.adjusted(18, 16, -18, -60), Qt::AlignCenter | Qt::TextWordWrap, m_text);
}
