#pragma once

#include <QList>
#include <QPointer>

#include <memory>

#include "kit/ViewController.h"

#include "kit/TabBar.h"

// Screens side by side, one on display at a time, above a tab bar. Switching
// tabs tells the screen going off and the one coming on. Widgets that the
// program adds to this view stay on top of the tab contents; a bar of its own
// laid over the tab bar (setOverlayBar) also hides with the tab bar.
class TabBarController : public ViewController
{
    Q_OBJECT
public:
    explicit TabBarController(QObject* parent = nullptr);
    ~TabBarController() override;

    void setViewControllers(const QList<ViewController*>& controllers);
    QList<ViewController*> viewControllers() const { return m_tabs; }

    int selectedIndex() const { return m_selected; }
    // Choosing the tab already shown changes nothing.
    void setSelectedIndex(int index);
    ViewController* selectedViewController() const;

    TabBar* tabBar() const { return m_tabBar; }

    // A bar of the program's own laid over the tab bar, a child of this view.
    // It is on screen while the program wants it shown and no screen pushed
    // in the selected tab hides the bottom bar: like the tab bar, it hides
    // while such a screen is up and comes back when that screen goes.
    void setOverlayBar(QWidget* bar);
    void setOverlayBarShown(bool shown);

signals:
    void selectedIndexChanged(int index);

protected:
    QWidget* loadView() override;
    QList<ViewController*> childrenOnDisplay() const override;
    void layoutChildViews() override;
    void forgetChild(ViewController* child) override;

private:
    void refreshTitles();

    QList<ViewController*> m_tabs;
    int m_selected = -1;
    // The bar is made with the controller (its owner may style it at once)
    // and belongs to it until the view is made and takes it.
    std::unique_ptr<TabBar> m_tabBarBeforeView;
    QPointer<TabBar> m_tabBar;
    QPointer<QWidget> m_overlayBar;
    bool m_overlayBarShown = true;
};
