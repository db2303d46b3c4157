#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWidget>

// What a person sees of a window: it paints from its event loop, then the
// window's backing store is read back, where a failed paint leaves what was
// there before.
inline QImage paintedScreen(QWidget* window)
{
    if (!QTest::qWaitForWindowExposed(window))
        return QImage();
    // Hold running animations first (moveFadesTo) to see one frame. Only
    // what the widgets asked to repaint is painted, as on a screen.
    QCoreApplication::processEvents();
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The dark pixels of `rect` (in the window) as the window painted them: the
// ink of a drawn page or text, none on a blank.
inline int inkOnScreen(QWidget* window, const QRect& rect)
{
    const QImage screen = paintedScreen(window).copy(rect);
    int ink = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x)
            ink += qGray(screen.pixel(x, y)) < 128 ? 1 : 0;
    }
    return ink;
}

// How a place on screen changed over a fade, read back from what the window
// painted before it, half way through and at its end.
inline QString howTheScreenChanged(const QImage& before, const QImage& halfWay, const QImage& after,
                                   const QRect& place)
{
    const QImage was = before.copy(place), half = halfWay.copy(place), is = after.copy(place);
    if (was == is)
        return QStringLiteral("the screen stays");
    if (half == was)
        return QStringLiteral("half way the screen still shows what was there");
    if (half == is)
        return QStringLiteral("the screen changes at once");
    return QStringLiteral("the screen fades");
}

// Collects Qt's painter complaints while it lives ("QPainter::begin: A paint
// device can only be painted by one painter at a time", "Painter not
// active"); other messages go on to the handler before it.
class PainterWarnings
{
public:
    PainterWarnings()
    {
        collected().clear();
        before() = qInstallMessageHandler(&PainterWarnings::heard);
    }
    ~PainterWarnings() { qInstallMessageHandler(before()); }
    PainterWarnings(const PainterWarnings&) = delete;
    PainterWarnings& operator=(const PainterWarnings&) = delete;

    QStringList all() const { return collected(); }

private:
    static QStringList& collected()
    {
        static QStringList messages;
        return messages;
    }
    static QtMessageHandler& before()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void heard(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.contains(QLatin1String("Painter")) || message.contains(QLatin1String("QPainter")))
            collected().append(message);
        else if (before())
            before()(type, context, message);
    }
};
