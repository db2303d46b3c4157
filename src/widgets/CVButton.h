#pragma once

#include <QAbstractButton>
#include <QPixmap>

// One section switch button of a ChartView.
class CVButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum CustomState { Normal = 0, Pressed = 1, Selected = 2 };

    CVButton(const QPointF& point, const QString& withTitle, QWidget* parent = nullptr);

    QString title;
    QPixmap imgNormal;
    QPixmap imgHighlighted;
    QPixmap imgSelected;
    int customState = Normal;
    // The section this button selects, with bit 24 set.
    int tag = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setCustomState(int state);
};
