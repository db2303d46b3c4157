/*
 * Dresses the base class's guide for use as a modal sheet: after the base has loaded, it puts a
 * title label and an image button in the navigation item, and the button dismisses the sheet.
 */
#include "settings/ipad_HelpViewController.h"

#include <QLabel>

#include "kit/BarButton.h"
#include "kit/Fonts.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"

ipad_HelpViewController::ipad_HelpViewController(QObject* parent)
    : HelpViewController(QStringLiteral("Zentrova_iPad"), parent)
{
}

void ipad_HelpViewController::viewDidLoad()
{
    // The base loads first, so the title view and left button set below have the last word.
    HelpViewController::viewDidLoad();
    auto* title = new QLabel(QStringLiteral("Help"));
    title->setFixedSize(100, 44);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    title->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnColour)));
    navigationItem()->setTitleView(title);
    BarButton* done = BarButton::withImage(QStringLiteral("btn_done.png"));
    done->setFixedSize(46, 30);
    connect(done, &BarButton::clicked, this, &ipad_HelpViewController::cancel);
    navigationItem()->setLeftBarButton(done);
}

void ipad_HelpViewController::cancel()
{
    dismissModal(true);
}
