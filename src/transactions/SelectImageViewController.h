#pragma once

#include <QImage>
#include <functional>

#include "kit/ViewController.h"

class QLabel;

// A transaction's photo at full size ("View Image"), read from its file each
// time the screen is shown; "Cancel" closes it.
class SelectImageViewController : public ViewController
{
    Q_OBJECT
public:
    explicit SelectImageViewController(QObject* parent = nullptr);

    QString imageName;
    QString documentsPath;
    bool isIpadShow = false;
    // Closes the tablet's popover; set by the opener (the phone dismisses its
    // modal presentation).
    std::function<void()> closePopover;

    QLabel* viewImage = nullptr;

    void cancel();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showImage();

    QImage m_image;
};
