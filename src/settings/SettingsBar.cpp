/*
 * Gives the settings screens their shared bar title and text buttons. setTitle and
 * setTextBackButton write straight into the screen's navigation item, while cancelButton only
 * returns a button that the caller has to place and connect.
 */
#include "settings/SettingsBar.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>

#include "kit/BarButton.h"
#include "kit/Fonts.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/ViewController.h"

namespace SettingsBar {

void setTitle(ViewController* screen, const QString& title, bool phone, bool tabletShadow)
{
    auto* label = new QLabel(title);
    label->setFixedSize(200, 44);
    label->setAlignment(Qt::AlignCenter);
    if (phone) {
        label->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Medium"), 20));
        label->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
            .arg(Palette::css(Palette::textOnColour)));
    } else {
        label->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 18));
        label->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
            .arg(Palette::css(Palette::barCaption)));
        // Read for the tablet only; the phone's branch ignores the flag. Offset 1, 1 with no blur
        // gives a hard copy of the text one pixel to the right and below.
        if (tabletShadow) {
            auto* shadow = new QGraphicsDropShadowEffect(label);
            shadow->setColor(Palette::highlight);
            shadow->setOffset(1, 1);
            shadow->setBlurRadius(0);
            label->setGraphicsEffect(shadow);
        }
    }
    screen->navigationItem()->setTitleView(label);
    screen->setTitle(title);
}

BarButton* cancelButton(bool phone)
{
    BarButton* button = BarButton::withText(QStringLiteral("Cancel"));
    if (phone)
        button->setFixedSize(60, 30);
    return button;
}

BarButton* setTextBackButton(ViewController* screen, const QString& title)
{
    BarButton* button = BarButton::withText(title);
    button->setFixedSize(46, 30);
    // The screen is the receiver, so the connection ends with it, and a screen that overrides
    // back() gets its own version called.
    QObject::connect(button, &BarButton::clicked, screen, &ViewController::back);
    screen->navigationItem()->setLeftBarButton(button);
    // The text button takes the back button's place, so the standard one is hidden rather than
    // shown beside it.
    screen->navigationItem()->setHidesBackButton(true);
    return button;
}

} // namespace SettingsBar
