#pragma once

#include "kit/ViewController.h"

// The tablet's sheet of the bills whose reminder day has come.
class ipad_RemindViewController : public ViewController
{
    Q_OBJECT
public:
    explicit ipad_RemindViewController(QObject* parent = nullptr);

    // The skip button: closes the sheet.
    void cancel();

protected:
    QWidget* loadView() override;
};
