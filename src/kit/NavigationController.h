#pragma once

#include <QList>
#include <QPointer>

#include <memory>

#include "kit/ViewController.h"

#include "kit/NavigationBar.h"

// A stack of screens under a navigation bar. The top screen fills the area
// below the bar (or the whole view while the bar is hidden); the bar shows the
// top screen's navigation item, with a back button on every screen but the
// first. The screens below the top keep their views, out of sight.
class QLabel;

class NavigationController : public ViewController
{
    Q_OBJECT
public:
    explicit NavigationController(ViewController* root, QObject* parent = nullptr);
    ~NavigationController() override;

    void push(ViewController* controller, bool animated = true);
    // Pops the top screen; the first screen is never popped.
    void pop(bool animated = true);
    void popToRoot(bool animated = true);

    QList<ViewController*> viewControllers() const { return m_stack; }
    ViewController* topViewController() const { return m_stack.isEmpty() ? nullptr : m_stack.last(); }

    NavigationBar* navigationBar() const { return m_bar; }
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

    // True while a screen above the first asks to hide the tab bar.
    bool hidesBottomBar() const;

protected:
    QWidget* loadView() override;
    QList<ViewController*> childrenOnDisplay() const override;
    void layoutChildViews() override;
    void forgetChild(ViewController* child) override;

private:
    void placeBarShadow();

    QList<ViewController*> m_stack;
    // The bar is made with the controller (its owner may style it at once)
    // and belongs to it until the view is made and takes it.
    std::unique_ptr<NavigationBar> m_barBeforeView;
    QPointer<NavigationBar> m_bar;
    QPointer<QLabel> m_barShadow; // made once the bar has a shadow image
    bool m_barHidden = false;
};
