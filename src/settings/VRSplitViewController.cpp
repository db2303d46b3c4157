#include "settings/VRSplitViewController.h"

#include <QWidget>

VRSplitViewController::VRSplitViewController(QObject* parent)
    : ViewController(parent)
{
}

void VRSplitViewController::setMasterViewController(ViewController* master)
{
    if (master == m_master)
        return;
    ViewController* old = m_master;
    if (master)
        adoptChild(master);
    transition(old, master, false, [&] {
        m_master = master;
        if (old)
            takeOutView(old);
    });
    if (old)
        releaseChild(old);
}

QWidget* VRSplitViewController::loadView()
{
    QWidget* view = ViewController::loadView();
    auto* divider = new QWidget(view);
    divider->setAutoFillBackground(true);
    QPalette palette = divider->palette();
    palette.setColor(QPalette::Window, Qt::black);
    divider->setPalette(palette);
    m_divider = divider;
    return view;
}

QList<ViewController*> VRSplitViewController::childrenOnDisplay() const
{
    if (m_master)
        return {m_master};
    return {};
}

void VRSplitViewController::layoutChildViews()
{
    if (!isViewLoaded())
        return;
    if (m_master) {
        QWidget* pane = m_master->view();
        if (pane->parentWidget() != view())
            pane->setParent(view());
        pane->setGeometry(masterFrame());
        pane->show();
    }
    m_divider->setGeometry(dividerFrame());
    m_divider->raise();
}

void VRSplitViewController::forgetChild(ViewController* child)
{
    if (child == m_master)
        m_master = nullptr;
}
