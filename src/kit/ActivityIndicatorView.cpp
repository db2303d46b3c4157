/*
 * Draws a wheel of twelve spokes and turns it with a repeating timer: a tick moves the darkest
 * spoke on by one and asks for a repaint, so a full turn takes 12 * 80 = 960 ms. Stopping keeps
 * the step, and the next start goes on from there.
 */
#include "kit/ActivityIndicatorView.h"

#include <QPainter>
#include <QTimer>

namespace {
constexpr int kSpokes = 12;
constexpr int kStepMs = 80;
} // namespace

ActivityIndicatorView::ActivityIndicatorView(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    resize(20, 20);
    hide();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % kSpokes;
        update();
    });
}

void ActivityIndicatorView::startAnimating()
{
    m_timer->start(kStepMs);
    show();
    raise();
}

void ActivityIndicatorView::stopAnimating()
{
    m_timer->stop();
    hide();
}

bool ActivityIndicatorView::isAnimating() const
{
    return m_timer->isActive();
}

void ActivityIndicatorView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(width() / 2.0, height() / 2.0);
    const qreal radius = qMin(width(), height()) / 2.0;
    for (int i = 0; i < kSpokes; ++i) {
        // The newest spoke is darkest; the trail fades behind it.
        const int age = (m_step - i + kSpokes) % kSpokes;
        // Alpha falls from 255 at age 0 to 255 - 11 * 18 = 57 at age 11, so the oldest spoke stays
        // faintly visible.
        p.setPen(QPen(QColor(90, 90, 90, 255 - age * 18), radius / 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.9));
        p.rotate(360.0 / kSpokes);
    }
}
