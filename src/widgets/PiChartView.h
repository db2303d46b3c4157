#pragma once

#include <QList>
#include <QWidget>

#include "kit/DelegatePointer.h"
#include "widgets/PiChartViewItem.h"

class PiChartViewDelegate;

// A pie of coloured slices drawn clockwise from 12 o'clock in list order, each
// sweeping its share (cPercent) of the circle. With touch selection on, a tap
// selects a slice, which is then drawn pushed out by 10 points.
class PiChartView : public QWidget
{
public:
    explicit PiChartView(QWidget* parent = nullptr);

    // Empties the slices, selects none and turns touch selection on.
    void allocArray();
    // Replaces the slices; the owner asks for the redraw.
    void setCateData(const QList<PiChartViewItem>& items);
    // Does not move the pushed-out offset (delX, delY).
    void setClickIndex(int index);
    void setCanBetouch(bool canBetouch);
    void setDelegate(PiChartViewDelegate* delegate);

    const QList<PiChartViewItem>& catdataArray() const { return m_catdataArray; }
    int clickIndex() const { return m_clickIndex; }
    int delX() const { return m_delX; }
    int delY() const { return m_delY; }
    bool canBetouch() const { return m_canBetouch; }
    PiChartViewDelegate* delegate() const { return m_delegate; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void selectSliceAt(const QPointF& location);

    QList<PiChartViewItem> m_catdataArray;
    int m_clickIndex = -1;
    int m_delX = 0;
    int m_delY = 0;
    bool m_canBetouch = false;
    DelegatePointer<PiChartViewDelegate> m_delegate;
};
