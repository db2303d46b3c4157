#pragma once

#include <QPointer>
#include <QRect>

#include "kit/ViewController.h"

// The settings sheet's container: the settings list as the master pane on the
// left, shown in every orientation, a one-point black divider, and the page
// area on the right. It always lays out a fixed 560 x 620 area.
class VRSplitViewController : public ViewController
{
    Q_OBJECT
public:
    static constexpr QSize splitViewSize() { return QSize(560, 620); }
    static constexpr int splitPosition = 230; // the master pane's width
    static constexpr int splitWidth = 1;      // the divider's

    explicit VRSplitViewController(QObject* parent = nullptr);

    ViewController* masterViewController() const { return m_master; }
    // Setting the pane already there does nothing.
    void setMasterViewController(ViewController* master);

    static QRect masterFrame() { return QRect(0, 0, splitPosition, splitViewSize().height()); }
    static QRect dividerFrame() { return QRect(splitPosition, 0, splitWidth, splitViewSize().height()); }

protected:
    QWidget* loadView() override;
    QList<ViewController*> childrenOnDisplay() const override;
    void layoutChildViews() override;
    void forgetChild(ViewController* child) override;

private:
    QPointer<ViewController> m_master;
    QPointer<QWidget> m_divider;
};
