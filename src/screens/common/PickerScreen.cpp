/*
 * Gives the pickers their background and navigation bar, choosing phone or tablet looks by the
 * device fixed at construction. A subclass sets up its title and back button through the helpers
 * here, while the tablet's bar image is put on at each appearance.
 */
#include "screens/common/PickerScreen.h"

#include <QLabel>
#include <QPalette>

#include "kit/BarButton.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "screens/TabletArt.h"
#include "screens/common/PickerArt.h"

PickerScreen::PickerScreen(Session& session, PickerDevice device, QObject* parent)
    : ViewController(parent)
    , m_session(session)
    , m_device(device)
{
}

QWidget* PickerScreen::loadView()
{
    auto* view = new QWidget;
    // A plain child widget does not paint its palette's Window colour by itself; without this the
    // slate set below would not show.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, PickerArt::kListBackground);
    view->setPalette(palette);
    return view;
}

void PickerScreen::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (m_device != PickerDevice::Tablet)
        return;
    // The bar belongs to the navigation controller, not to this screen, so its look is set again
    // whenever the screen appears. The plain image is skipped when there is no navigation.
    if (barCastsShadow())
        TabletArt::showTabletBar(this);
    else if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("ipad_nav_502_44.png")));
}

void PickerScreen::setBarTitle(const QString& title, int width)
{
    setTitle(title);
    // The label is made at the first call and kept; later calls change just its width and text.
    if (!m_titleLabel) {
        m_titleLabel = new QLabel;
        m_titleLabel->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
        m_titleLabel->setAlignment(Qt::AlignCenter);
        m_titleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
            .arg(Palette::css(Palette::textOnColour)));
        navigationItem()->setTitleView(m_titleLabel);
    }
    m_titleLabel->setFixedSize(width, 44);
    m_titleLabel->setText(title);
}

BarButton* PickerScreen::barButton(const QString& phoneImage, const QString& tabletImage)
{
    return BarButton::withImage(m_device == PickerDevice::Phone ? phoneImage : tabletImage);
}

void PickerScreen::installBackButton()
{
    BarButton* button = barButton(QStringLiteral("btn_back.png"), QStringLiteral("ipad_btn_back.png"));
    // With this screen as the receiver, Qt drops the connection when the screen is destroyed.
    connect(button, &QAbstractButton::clicked, this, &PickerScreen::back);
    navigationItem()->setLeftBarButton(button);
}
