/*
 * Fades a widget by showing or hiding it at once and letting a picture laid over its place lose
 * its opacity. fade() reads state(), takes the picture, switches the widget and starts the cover,
 * in that order. No state is stored apart from the cover: its animation tells whether a fade runs
 * and which way, and otherwise the widget's own hidden flag decides. The cover also watches the
 * widget's events, so that a change from elsewhere ends or adjusts the fade.
 */
#include "kit/Fade.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace {

// Covers are found by this name and then cast without a check, so no other widget may carry it.
const QString kCoverName = QStringLiteral("zv-fade-cover");

// A picture of what the screen showed over a fading widget's place, painted
// above it with an opacity that falls to nothing; it takes no touches. Made
// beside the widget on its first fade, hidden between fades, and gone with the
// widget (its picture with it). A fade ends where it stands when something
// else moves, resizes, raises, shows or hides the widget meanwhile.
class FadeCover : public QWidget
{
public:
    explicit FadeCover(QWidget* target)
        : QWidget(target->parentWidget())
        , m_target(target)
        , m_animation(new QVariantAnimation(this))
    {
        setObjectName(kCoverName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
        m_animation->setDuration(Fade::duration);
        m_animation->setEndValue(0.0);
        connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& opacity) {
            m_opacity = opacity.toReal();
            update();
        });
        connect(m_animation, &QVariantAnimation::finished, this, &QWidget::hide);
        // The cover is a child of the widget's parent, not of the widget, so it would outlive the
        // widget without this.
        connect(target, &QObject::destroyed, this, &QObject::deleteLater);
        target->installEventFilter(this);
    }

    const QWidget* target() const { return m_target; }
    // A fade paused by holdAt() counts as running too, so state() still reports its direction.
    bool running() const { return m_animation->state() != QAbstractAnimation::Stopped; }
    bool fadesIn() const { return m_fadesIn; }
    qreal opacity() const { return m_opacity; }

    void start(bool fadesIn, const QPixmap& picture, qreal opacity)
    {
        m_fadesIn = fadesIn;
        m_picture = picture;
        m_opacity = opacity;
        setGeometry(m_target->geometry());
        // start() on a running animation does nothing, so it is stopped first; the new fade then
        // takes the full duration, whatever opacity it begins at.
        m_animation->stop();
        m_animation->setStartValue(opacity);
        show();
        raise();
        m_animation->start();
    }

    void stop()
    {
        // Stopping midway emits no finished signal, so the cover is hidden here by hand.
        m_animation->stop();
        hide();
    }

    void holdAt(int msec)
    {
        if (m_animation->state() != QAbstractAnimation::Running)
            return;
        m_animation->setCurrentTime(msec);
        m_animation->pause();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setOpacity(m_opacity);
        painter.drawPixmap(rect(), m_picture);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!running())
            return false;
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            stop();
            break;
        // A raised widget comes to lie above its cover, so the cover goes back on top and the fade
        // runs on.
        case QEvent::ZOrderChange:
            raise();
            break;
        case QEvent::Show:
        case QEvent::Hide:
            // A fade in goes on at Show and ends at Hide; a fade out goes on at Hide and ends at
            // Show.
            if ((event->type() == QEvent::Show) != m_fadesIn)
                stop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QWidget> m_target;
    QVariantAnimation* m_animation;
    QPixmap m_picture;
    qreal m_opacity = 0;
    bool m_fadesIn = false;
};

FadeCover* coverOf(const QWidget* widget)
{
    QWidget* parent = widget->parentWidget();
    if (!parent)
        return nullptr;
    for (QWidget* each : parent->findChildren<QWidget*>(kCoverName, Qt::FindDirectChildrenOnly)) {
        auto* cover = static_cast<FadeCover*>(each);
        if (cover->target() == widget)
            return cover;
    }
    return nullptr;
}

QList<FadeCover*> coversUnder(QWidget* root)
{
    QList<FadeCover*> covers;
    for (QWidget* each : root->findChildren<QWidget*>(kCoverName))
        covers << static_cast<FadeCover*>(each);
    return covers;
}

// What the window shows over the widget's place.
QPixmap onScreen(const QWidget* widget)
{
    QWidget* window = widget->window();
    return window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
}

} // namespace

void Fade::fade(QWidget* widget, bool in)
{
    const State now = state(widget);
    if (in ? now == State::Shown || now == State::FadingIn : now == State::Hidden || now == State::FadingOut)
        return; // on its way there already, or there
    if (!widget->parentWidget() || !widget->window()->isVisible()) {
        setShown(widget, in); // nothing on screen to fade over
        return;
    }
    FadeCover* cover = coverOf(widget);
    if (!cover)
        cover = new FadeCover(widget);
    // How much of the widget shows now, so the new fade starts there.
    const qreal part = cover->running() ? (cover->fadesIn() ? 1 - cover->opacity() : cover->opacity())
                                        : (now == State::Shown ? 1.0 : 0.0);
    // The cover must be gone before the window is grabbed, or it would be in the new picture;
    // `part` is read before this, since stop() ends running(). A fade out at opacity 0.3 gives a
    // part of 0.3, so a fade in starts its cover at 0.7.
    cover->stop();
    if (in) {
        // Taken before show(), so that the picture holds what lay there without the widget.
        const QPixmap before = onScreen(widget);
        widget->show();
        cover->start(true, before, 1 - part);
    } else {
        const QPixmap itself = widget->grab();
        widget->hide();
        cover->start(false, itself, part);
    }
}

void Fade::setShown(QWidget* widget, bool shown)
{
    if (FadeCover* cover = coverOf(widget))
        cover->stop();
    widget->setVisible(shown);
}

Fade::State Fade::state(const QWidget* widget)
{
    if (const FadeCover* cover = coverOf(widget); cover && cover->running())
        return cover->fadesIn() ? State::FadingIn : State::FadingOut;
    // isHidden() goes by the widget's own flag, so a shown widget on a hidden page still counts as
    // shown.
    return widget->isHidden() ? State::Hidden : State::Shown;
}

bool Fade::isShown(const QWidget* widget)
{
    const State now = state(widget);
    return now == State::Shown || now == State::FadingIn;
}

void Fade::holdAt(QWidget* root, int msec)
{
    for (FadeCover* cover : coversUnder(root))
        cover->holdAt(msec);
}

void Fade::finish(QWidget* root)
{
    // The widget was shown or hidden when its fade began, so dropping the cover leaves it where
    // the fade was going.
    for (FadeCover* cover : coversUnder(root))
        cover->stop();
}
