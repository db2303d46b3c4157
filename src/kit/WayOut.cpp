#include "kit/WayOut.h"

#include <QAbstractButton>
#include <QApplication>

#include "kit/BarButton.h"
#include "kit/ImageButton.h"
#include "kit/NavigationItem.h"
#include "kit/ViewController.h"

namespace WayOut {

namespace {

bool usable(const QWidget* widget, const QWidget* layer)
{
    return widget && widget->isEnabled() && widget->isVisibleTo(layer);
}

// A bar button the item shows (or will show once laid out).
bool shown(const QWidget* button)
{
    return button && button->isEnabled() && !button->isHidden();
}

bool leaves(const QAbstractButton* button)
{
    const QString word = wordOf(button);
    return word == QLatin1String("back") || word == QLatin1String("cancel") || word == QLatin1String("done");
}

// On the right of a bar "Done" may save what was typed; only a button that
// drops it leaves there ("Skip" passes over the bill reminder at launch).
bool leavesFromTheRight(const QAbstractButton* button)
{
    const QString word = wordOf(button);
    return word == QLatin1String("cancel") || word == QLatin1String("skip");
}

bool holdsFocus(const NavigationItem* item)
{
    const QWidget* focus = QApplication::focusWidget();
    ViewController* screen = item->owner();
    return focus && screen && screen->isViewLoaded() && screen->view()->isAncestorOf(focus);
}

bool insideBar(const QWidget* widget, const QWidget* layer)
{
    for (const QWidget* w = widget; w && w != layer; w = w->parentWidget()) {
        if (qobject_cast<const NavigationItem*>(w))
            return true;
    }
    return false;
}

} // namespace

QString wordOf(const QAbstractButton* button)
{
    QString name = button->text();
    if (name.isEmpty()) {
        if (const auto* bar = qobject_cast<const BarButton*>(button))
            name = bar->imageName();
        else if (const auto* image = qobject_cast<const ImageButton*>(button))
            name = image->imageName(ImageButton::State::Normal);
    }
    name = name.trimmed().toLower();
    if (name.endsWith(QLatin1String(".png")))
        name.chop(4);
    for (const QLatin1String prefix : {QLatin1String("ipad_"), QLatin1String("btn_")}) {
        if (name.startsWith(prefix))
            name.remove(0, prefix.size());
    }
    return name;
}

QAbstractButton* find(QWidget* layer, Screens screens)
{
    if (!layer)
        return nullptr;
    QAbstractButton* chosen = nullptr;
    int chosenRank = 0;
    for (NavigationItem* item : layer->findChildren<NavigationItem*>()) {
        // The item of a screen on display, in a bar on show (the bar may not
        // have laid the item out yet).
        const ViewController* owner = item->owner();
        const QWidget* bar = item->parentWidget();
        if (!owner || owner->appearance() != ViewController::Appearance::Shown || !bar || !bar->isVisibleTo(layer)
            || (screens == Screens::Pushed && !item->isBackButtonWanted()))
            continue;
        QAbstractButton* button = nullptr;
        if (shown(item->backButton()))
            button = item->backButton();
        else if (auto* left = qobject_cast<QAbstractButton*>(item->leftBarButton()); shown(left) && leaves(left))
            button = left;
        else if (auto* right = qobject_cast<QAbstractButton*>(item->rightBarButton());
                 shown(right) && leavesFromTheRight(right))
            button = right;
        if (!button)
            continue;
        // The focused screen's way out first, then a back button.
        const int rank = (holdsFocus(item) ? 2 : 0) + (button == item->backButton() ? 1 : 0);
        if (!chosen || rank > chosenRank) {
            chosen = button;
            chosenRank = rank;
        }
    }
    if (chosen)
        return chosen;
    for (QAbstractButton* button : layer->findChildren<QAbstractButton*>()) {
        if (usable(button, layer) && !insideBar(button, layer) && wordOf(button) == QLatin1String("cancel"))
            return button;
    }
    return nullptr;
}

bool take(QWidget* layer, Screens screens)
{
    QAbstractButton* button = find(layer, screens);
    if (!button)
        return false;
    button->click();
    return true;
}

} // namespace WayOut
