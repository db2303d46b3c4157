#include "widgets/CVScrollView.h"

#include <QScrollBar>
#include <QScroller>

CVScrollView::CVScrollView(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    // Clear: the chart's own drawing shows through around the plot.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

void CVScrollView::setScrollEnabled(bool enabled)
{
    const bool grabbed = QScroller::grabbedGesture(viewport()) != Qt::GestureType(0);
    if (enabled && !grabbed)
        QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    else if (!enabled && grabbed)
        QScroller::ungrabGesture(viewport());
}

void CVScrollView::scrollToRightEnd()
{
    // The scroll bar learns the new content width only when the plot's resize
    // has been delivered, which Qt holds back while the chart is hidden; the
    // range is set here so that the position holds either way.
    const int hiddenWidth = widget() ? qMax(0, widget()->width() - width()) : 0;
    horizontalScrollBar()->setRange(0, hiddenWidth);
    horizontalScrollBar()->setValue(hiddenWidth);
}
