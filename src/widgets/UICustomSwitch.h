#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QVariantAnimation;

// A two-state YES/NO switch: a thumb slides between a blue "YES" end and a
// plain "NO" end. A touch flips the state as it goes down; when the touch
// ends the thumb slides to the matching end and valueChanged() is sent once.
// There is no halfway state.
class UICustomSwitch : public QWidget
{
    Q_OBJECT

public:
    explicit UICustomSwitch(const QRect& frame, QWidget* parent = nullptr);

    // Without animation, and without valueChanged().
    void setOn(bool on);
    // Animated: the thumb slides in 0.2 s. Sends no valueChanged().
    void setOn(bool on, bool animated);
    bool isOn() const { return on; }
    // The thumb's place, 0 at the "NO" end to 1 at the "YES" end.
    double value() const { return sliderValue; }

    // Clips the two labels to the switch; touches pass through it.
    QWidget* clippingView;
    QLabel* leftLabel;
    QLabel* rightLabel;

signals:
    // The user flipped the switch; isOn() already holds the new state.
    void valueChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Builds the parts of the switch; run once, by the constructor.
    void awakeFromNib();
    void layoutSubviews();
    void setSliderValue(double value);
    double thumbWidth() const;
    // How far the thumb travels from one end to the other.
    double travel() const;
    QRectF thumbFrame() const;

    bool on = false;
    double sliderValue = 0;
    // The touch started on the thumb and drags it.
    bool tracking = false;
    double grabOffset = 0;
    QVariantAnimation* animation = nullptr;
    QPixmap thumbImage;
    QPixmap onTrackImage;
    QPixmap offTrackImage;
};
