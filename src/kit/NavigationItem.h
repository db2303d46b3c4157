#pragma once

#include <QPointer>
#include <QWidget>

#include "kit/BarButton.h"
class QLabel;
class ViewController;

// What a screen shows in the navigation bar while it is on top: a centred
// title (a white bold 16-point label 200 x 44, or any title view), a left and
// a right button, and the back button. Each screen has its own item; the bar
// shows the top screen's item over its background.
//
// The title keeps clear of the buttons: centred on the bar where it fits
// between them, moved aside where that is enough, otherwise given the room
// between them, where a text title's text shrinks and then is elided.
//
// Widgets handed to the item belong to it; one replaced by another stays with
// the item, hidden, so a screen may keep it and put it back later.
class NavigationItem : public QWidget
{
    Q_OBJECT
public:
    explicit NavigationItem(ViewController* owner);

    // The screen whose item this is.
    ViewController* owner() const { return m_owner; }

    QString title() const;
    void setTitle(const QString& title);
    QLabel* titleLabel() const { return m_titleLabel; }
    QWidget* titleView() const { return m_titleView; }
    void setTitleView(QWidget* view);

    QWidget* leftBarButton() const { return m_left; }
    void setLeftBarButton(QWidget* button);
    QWidget* rightBarButton() const { return m_right; }
    void setRightBarButton(QWidget* button);

    // The back button shows on screens pushed over another unless the screen
    // hides it or has a left button of its own. It calls the screen's back().
    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides);
    BarButton* backButton() const { return m_backButton; }
    // Set by the navigation controller: whether a screen lies below this one.
    void setBackButtonWanted(bool wanted);
    bool isBackButtonWanted() const { return m_backButtonWanted; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void swapIn(QPointer<QWidget>& slot, QWidget* widget);
    void layoutContents();

    ViewController* m_owner;
    QLabel* m_titleLabel;
    QPointer<QWidget> m_titleView;
    QPointer<QWidget> m_left;
    QPointer<QWidget> m_right;
    QPointer<BarButton> m_backButton;
    bool m_hidesBackButton = false;
    bool m_backButtonWanted = false;
};
