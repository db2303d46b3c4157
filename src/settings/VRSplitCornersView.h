#pragma once

#include <QColor>
#include <QPainterPath>
#include <QWidget>

#include "kit/Palette.h"

class VRSplitViewController;

// Two quarter-circle wedges in the corner colour at the top or the bottom end
// of the divider, so that the panes' corners next to it look rounded against
// the black behind the sheet. Clear elsewhere; takes no touches.
class VRSplitCornersView : public QWidget
{
    Q_OBJECT
public:
    enum Position { Top = 0, Bottom = 1 };

    explicit VRSplitCornersView(VRSplitViewController* splitViewController, QWidget* parent = nullptr);

    VRSplitViewController* splitViewController = nullptr; // not owned

    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    Position cornersPosition() const { return m_cornersPosition; }
    void setCornersPosition(Position position);
    QColor cornerBackgroundColor() const { return m_cornerBackgroundColor; }
    void setCornerBackgroundColor(const QColor& color);

    // The filled region for the view's present size: empty when the radius is 0.
    QPainterPath cornersPath() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_cornerRadius = 0;
    Position m_cornersPosition = Top;
    QColor m_cornerBackgroundColor = Palette::backdrop;
};
