/*
 * Shared helpers for tests that draw widgets, send them input and feed them chart data. renderOf()
 * turns a widget into an image, which sameColor() and the two scanning functions built on it then
 * examine. sendMouse() delivers one event straight to a widget, and tap() joins a press and a
 * release. FakeChartDelegate answers a chart from plain fields that a test fills in before the
 * chart asks.
 */
#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <set>

#include "widgets/ChartViewDelegate.h"

// The widget as drawn, children included, on its own transparent background.
inline QImage renderOf(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; clearing it lets a test take alpha 0 to mean that
    // nothing was drawn there.
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out the window background, which the default flags would
    // paint over the transparency.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The tolerance applies to each channel separately: red 200 accepts 192 to 208. The alpha test
// comes first because a transparent pixel reads as black and would otherwise match dark colours.
inline bool sameColor(QRgb pixel, const QColor& color, int tolerance = 8)
{
    return qAlpha(pixel) > 200 && std::abs(qRed(pixel) - color.red()) <= tolerance
           && std::abs(qGreen(pixel) - color.green()) <= tolerance
           && std::abs(qBlue(pixel) - color.blue()) <= tolerance;
}

// Stretches of one colour along a row: (first x, length).
inline QList<QPair<int, int>> runsInRow(const QImage& image, int y, const QColor& color)
{
    QList<QPair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (!sameColor(image.pixel(x, y), color))
            continue;
        int length = 1;
        while (x + length < image.width() && sameColor(image.pixel(x + length, y), color))
            ++length;
        runs.append({x, length});
        // Moves to the pixel that ended the run, and the loop's own step then skips it, which
        // loses nothing since it has already failed to match. With matches at 3, 4, 5 and 7 the
        // result is (3, 3) and (7, 1).
        x += length;
    }
    return runs;
}

// Pixels of one colour down a column.
inline int countInColumn(const QImage& image, int x, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += sameColor(image.pixel(x, y), color) ? 1 : 0;
    return count;
}

inline void sendMouse(QWidget& widget, QEvent::Type type, const QPointF& at)
{
    // Qt's convention: the held buttons describe the state after the event, so a release has none,
    // while a move names no button as its cause but still has the left one held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    // sendEvent() returns only after the widget has handled the event and does not take ownership,
    // so an event on the stack is fine.
    QApplication::sendEvent(&widget, &event);
}

inline void tap(QWidget& widget, const QPointF& at)
{
    sendMouse(widget, QEvent::MouseButtonPress, at);
    sendMouse(widget, QEvent::MouseButtonRelease, at);
}

// Runs the event loop for a while (animations, deferred deletes).
inline void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    // The timer is started before exec(), which blocks until quit() is called.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// A chart delegate whose answers the test sets. By default: one section, the
// twelve-month axis (months, 11 segments of 1 step), no components.
class FakeChartDelegate : public ChartViewDelegate
{
public:
    int sections = 1;
    int segments = 11;
    int step = 1;
    int unit = 3;
    QDateTime endDate = QDateTime(QDate(2014, 6, 30), QTime(23, 59, 59));
    // The outer list holds components and the inner one their points, so the number of lists is
    // also the component count the chart is told.
    QList<QList<float>> left;
    QList<QList<float>> right;
    QStringList titles;
    QStringList leftLegends;
    QStringList rightLegends;
    QString leftUnit;
    QString rightUnit;
    bool autoStretch = false;
    // Optional operations the chart may use. A field such as leftUnit needs its operation added
    // here too, or respondsTo() denies it.
    std::set<Optional> offered{Optional::EndDateOfSection, Optional::HorizontalUnit};

    // Filled only by requests for left components, in the order they come, with repeats kept.
    QList<int> sectionsAskedForData;
    int renders = 0;

    int numberOfSectionsForPage(ChartView*, int) override { return sections; }
    int numberOfLeftComponentForSection(ChartView*, int, int) override { return int(left.size()); }
    int numberOfRightComponentForSection(ChartView*, int, int) override { return int(right.size()); }
    // value() gives an empty string for a section without a title, so a test may leave the list
    // short.
    QString titleForSection(ChartView*, int section, int) override { return titles.value(section); }
    int numberOfSegementsForSection(ChartView*, int, int) override { return segments; }
    int horizontalStepForSection(ChartView*, int, int) override { return step; }
    CVMetaData dataInLeftComponent(ChartView*, int component, int section, int) override
    {
        sectionsAskedForData.append(section);
        // A component outside the list yields an empty series, not a failed index check.
        return CVMetaData{left.value(component)};
    }
    CVMetaData dataInRightComponent(ChartView*, int component, int, int) override
    {
        return CVMetaData{right.value(component)};
    }

    bool respondsTo(Optional operation) const override { return offered.count(operation) > 0; }
    QString unitOfLeftComponent(ChartView*, int, int, int) override { return leftUnit; }
    QString unitOfRightComponent(ChartView*, int, int, int) override { return rightUnit; }
    QString legendOfLeftComponent(ChartView*, int component, int, int) override { return leftLegends.value(component); }
    QString legendOfRightComponent(ChartView*, int component, int, int) override
    {
        return rightLegends.value(component);
    }
    QDateTime endDateOfSection(ChartView*, int, int) override { return endDate; }
    bool allowAutoStretchOfLeftComponentForSection(ChartView*, int, int) override { return autoStretch; }
    int horizontalUnitforSection(ChartView*, int, int) override { return unit; }
    void chartViewDidEndRender(ChartView*) override { ++renders; }
};
