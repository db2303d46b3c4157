#pragma once

#include "kit/ViewController.h"
#include "screens/common/PickerDevice.h"

class BarButton;
class QLabel;
class Session;

// What the pushed pickers and small editors of both devices share: their bar
// (a white bold title label, the device's back button, the tablet's bar
// images inside its sheets and popovers) and their slate background.
class PickerScreen : public ViewController
{
    Q_OBJECT
public:
    PickerDevice device() const { return m_device; }
    QLabel* titleLabel() const { return m_titleLabel; }

protected:
    PickerScreen(Session& session, PickerDevice device, QObject* parent);

    QWidget* loadView() override;
    void viewWillAppear(bool animated) override;
    // Whether the tablet's bar casts its shadow line under this picker.
    virtual bool barCastsShadow() const { return true; }

    // The title label in the bar ("HelveticaNeue-Bold" 16, white, centred).
    void setBarTitle(const QString& title, int width = 200);
    // A bar button drawn from the phone's or the tablet's image.
    BarButton* barButton(const QString& phoneImage, const QString& tabletImage);
    // The left button runs back().
    void installBackButton();

    Session& m_session;
    const PickerDevice m_device;

private:
    QLabel* m_titleLabel = nullptr;
};
