/*
 * Shows one photo scaled to fit its view, under a navigation bar with a title and a cancel button.
 * The opener fills in imageName and documentsPath before the screen appears. Each appearance loads
 * the picture into m_image, and showImage() draws it from there, again whenever the label is
 * resized.
 */
#include "transactions/SelectImageViewController.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include "kit/BarButton.h"
#include "kit/Fonts.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "transactions/TransactionPhoto.h"

SelectImageViewController::SelectImageViewController(QObject* parent)
    : ViewController(parent)
{
}

QWidget* SelectImageViewController::loadView()
{
    auto* view = new QWidget;
    view->setStyleSheet(QStringLiteral("background: %1;").arg(Palette::css(Palette::backdrop)));
    viewImage = new QLabel(view);
    viewImage->setAlignment(Qt::AlignCenter);
    // Ignored keeps the pixmap's own size out of the layout; otherwise a large picture would push
    // the label to grow instead of being scaled down to it.
    viewImage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    viewImage->installEventFilter(this);
    auto* fill = new QVBoxLayout(view);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(viewImage);
    return view;
}

void SelectImageViewController::viewDidLoad()
{
    auto* titleLabel = new QLabel(QStringLiteral("View Image"));
    titleLabel->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnColour)));
    titleLabel->setFixedSize(200, 44);
    navigationItem()->setTitleView(titleLabel);
    BarButton* cancelButton = BarButton::withImage(QStringLiteral("btn_Cancel.png"));
    connect(cancelButton, &QAbstractButton::clicked, this, &SelectImageViewController::cancel);
    navigationItem()->setLeftBarButton(cancelButton);
}

void SelectImageViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // A file that cannot be read shows an empty view. A photo is read no
    // larger than a screen shows it, whatever its size.
    m_image = TransactionPhoto::load(documentsPath, imageName, QSize(2048, 2048));
    showImage();
}

bool SelectImageViewController::eventFilter(QObject* watched, QEvent* event)
{
    // The label may get its final size only after viewWillAppear() has drawn, so a resize draws
    // again. The event still goes on to the base class.
    if (watched == viewImage && event->type() == QEvent::Resize)
        showImage();
    return ViewController::eventFilter(watched, event);
}

void SelectImageViewController::showImage()
{
    if (m_image.isNull()) {
        viewImage->clear();
        return;
    }
    // Scaled from m_image and not from the pixmap on show, so repeated resizes lose no detail. A
    // 2048 x 1536 photo in a 320 x 480 label becomes 320 x 240.
    viewImage->setPixmap(QPixmap::fromImage(
        m_image.scaled(viewImage->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void SelectImageViewController::cancel()
{
    // A popover is closed by the opener's callback, and without one nothing happens. The return
    // keeps the modal dismissal below for the phone.
    if (isIpadShow) {
        if (closePopover)
            closePopover();
        return;
    }
    dismissModal(true);
}
