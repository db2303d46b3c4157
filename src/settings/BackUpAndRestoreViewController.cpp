/*
 * Builds the page, runs the backup server behind it and shows what the server reports. loadView
 * makes the labels, empty or hidden; viewDidLoad then creates Http with listen and limits, so
 * those and isIpad must be set by then. The address or the reason for a failure arrives through
 * the delegate calls, while uploads are read from the connection on its signal and on a timer. The
 * lock state of the window goes the other way, from the screen to the connection. The server is
 * owned through http and ends with the controller.
 */
#include "settings/BackUpAndRestoreViewController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "kit/BarButton.h"
#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/Window.h"
#include "kit/WindowLocks.h"
#include "model/Setting.h"
#include "screens/Session.h"
#include "screens/common/CategoryArt.h"
#include "settings/MyHTTPConnection.h"

namespace {

const QString kTitle = QStringLiteral("Backup & Restore");

// The two layouts differ in their margins and type sizes only.
struct Layout
{
    int margin;
    qreal textPoints;
    qreal addressPoints;
};
constexpr Layout kPhoneLayout{16, 14, 17};
constexpr Layout kTabletLayout{40, 16, 22};

// Changes the one colour in a copy of the label's palette, so its other colours stay as they were.
void setTextColour(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// The label belongs to parent; the caller still has to put it in a layout. Wrapping makes its
// height depend on the width it gets.
QLabel* paragraph(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFont(font);
    setTextColour(label, color);
    return label;
}

} // namespace

BackUpAndRestoreViewController::BackUpAndRestoreViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
}

// The lambda holds a copy of the settings pointer, so it does not depend on this function's
// locals.
void BackUpAndRestoreViewController::writeBackupMarker(Session& session)
{
    Setting* settings = session.settings;
    session.actions.perform([settings] { settings->setOthers(QStringLiteral("Zentrova_v1")); });
}

// The server stops with the screen.
BackUpAndRestoreViewController::~BackUpAndRestoreViewController() = default;

QWidget* BackUpAndRestoreViewController::loadView()
{
    const Layout& layout = isIpad ? kTabletLayout : kPhoneLayout;
    // The texts take the height their lines need and the page scrolls when
    // they need more than it has (a failure or an upload adds lines), so
    // that no line is squeezed and cut at its foot.
    auto* scrolling = new QScrollArea;
    scrolling->setObjectName(isIpad ? QStringLiteral("ipad_BackUpAndRestoreViewController")
                                    : QStringLiteral("BackUpAndRestoreViewController"));
    scrolling->setFrameShape(QFrame::NoFrame);
    scrolling->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page takes the width of the viewport, so the paragraphs wrap to it and only the height
    // scrolls. Without this the text could run past the side, where no scroll bar would reach it.
    scrolling->setWidgetResizable(true);
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Palette::paper);
    page->setPalette(palette);
    scrolling->setPalette(palette);

    const QColor text = Palette::bodyText;
    const QFont regular = Fonts::named(QStringLiteral("HelveticaNeue"), layout.textPoints);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(layout.margin, layout.margin, layout.margin, layout.margin);
    // Three quarters of the margin: 12 on the phone (16) and 30 on the tablet (40).
    column->setSpacing(layout.margin * 3 / 4);
    column->addWidget(paragraph(QStringLiteral("Back up and restore your data from a computer on the same Wi-Fi "
                                               "network. Keep this screen open and type this address into the "
                                               "computer's web browser:"),
                                regular, text, page));
    // An address is read whole on one line: where the page is narrower than
    // it, its face shrinks to fit (the layout gives the label the page's width).
    auto* address = new FittingLabel(QString(), page);
    address->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), layout.addressPoints));
    setTextColour(address, Palette::slate);
    // An explicit minimum takes the place of the label's own size hint, so the layout may make it
    // narrower than the full address instead of widening the page.
    address->setMinimumWidth(1);
    displayUrlLabel = address;
    displayUrlLabel->setAlignment(Qt::AlignCenter);
    displayUrlLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(displayUrlLabel);
    // Wrapped, as a sentence is read: it replaces the address.
    failureLabel = paragraph(QString(), Fonts::named(QStringLiteral("HelveticaNeue-Bold"), layout.textPoints),
                             Palette::warningText, page);
    failureLabel->setAlignment(Qt::AlignCenter);
    // A hidden widget takes no room in the layout, so there is no gap here until displayFailure
    // shows it.
    failureLabel->hide();
    column->addWidget(failureLabel);
    // An upload being received, and the button that refuses it.
    auto* receiving = new QHBoxLayout;
    receiving->setSpacing(layout.margin / 2);
    uploadLabel = paragraph(QString(), Fonts::named(QStringLiteral("HelveticaNeue-Bold"), layout.textPoints),
                            Palette::warningText, page);
    uploadLabel->hide();
    receiving->addWidget(uploadLabel, 1);
    BarButton* refuse = BarButton::withText(QStringLiteral("Refuse"), page);
    refuse->setFixedSize(70, 36);
    refuse->hide();
    // http is tested because the button exists before the server does. Calling showUploads at once
    // updates the line without waiting for the next tick.
    connect(refuse, &BarButton::clicked, this, [this] {
        if (http)
            http->connection().refuseUploadInProgress();
        showUploads();
    });
    refuseButton = refuse;
    receiving->addWidget(refuseButton, 0, Qt::AlignVCenter);
    column->addLayout(receiving);
    column->addWidget(paragraph(QStringLiteral("Backup: click \"ZentrovaBak.zip\" on the page to download every "
                                               "account, transaction and photo in one file."),
                                regular, text, page));
    column->addWidget(paragraph(QStringLiteral("Restore: choose a \"ZentrovaBak.zip\" backup on the page and upload "
                                               "it. Zentrova asks here before it replaces your data, then quits so "
                                               "that you can start it again."),
                                regular, text, page));
    // Takes up the spare height, so that the texts stay together at the top of a tall screen.
    column->addStretch();
    // The page must have its layout before it is handed over; the scroll area owns it from here.
    scrolling->setWidget(page);
    return scrolling;
}

// The labels exist by now, so the server's first report has somewhere to go. The delegate is set
// before displayInfoUpdate for the same reason.
void BackUpAndRestoreViewController::viewDidLoad()
{
    http = std::make_unique<Http>(m_session, listen, limits);
    http->delegate = this;
    http->displayInfoUpdate(std::nullopt); // why it did not start, if it did not
    // Not started here: showUploads runs it only while an upload is coming in, to refresh the byte
    // count four times a second.
    m_uploadTimer = new QTimer(this);
    m_uploadTimer->setInterval(250);
    connect(m_uploadTimer, &QTimer::timeout, this, &BackUpAndRestoreViewController::showUploads);
    connect(&http->connection(), &MyHTTPConnection::uploadsChanged, this, &BackUpAndRestoreViewController::showUploads);
    // The signal comes from a shared object and names its window, so locks of other windows are
    // passed over.
    connect(&WindowLocks::shared(), &WindowLocks::lockChanged, this, [this](Window* window, bool locked) {
        if (window == m_lockWindow && http)
            http->connection().setLocked(locked);
    });
    // If the view is in no window yet this does nothing, and viewDidAppear makes the same call
    // again.
    followLockOf(Window::of(view()));

    NavigationItem* item = navigationItem();
    if (isIpad) {
        item->setTitleView(CategoryArt::tabletSettingsTitle(kTitle, 200));
        return; // the root of the settings sheet's detail pane: nothing to go back to
    }
    auto* title = new QLabel(kTitle);
    title->setFixedSize(200, 44);
    title->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Medium"), 20));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnColour)));
    item->setTitleView(title);
    BarButton* back = BarButton::withText(QStringLiteral("Back"));
    back->setFixedSize(60, 44);
    connect(back, &BarButton::clicked, this, &BackUpAndRestoreViewController::back);
    item->setLeftBarButton(back);
    // The button set above stands in for the bar's own one.
    item->setHidesBackButton(true);
}

// The bar belongs to the navigation controller and not to this screen, so its background is set
// again at each appearance. On the phone it is left alone when there is no navigation controller
// or no image.
void BackUpAndRestoreViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    NavigationController* navigation = navigationController();
    if (isIpad)
        CategoryArt::useTabletSettingsBar(this);
    else if (navigation && Images::provides(QStringLiteral("nav_bar.png")))
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));
}

void BackUpAndRestoreViewController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    followLockOf(Window::of(view()));
}

// Takes over the window's present state at once, since lockChanged tells only of later changes. A
// null window, the one already followed, or a call before the server exists changes nothing. After
// a move to another window, signals of the former one no longer match m_lockWindow.
void BackUpAndRestoreViewController::followLockOf(Window* window)
{
    if (!window || window == m_lockWindow || !http)
        return;
    m_lockWindow = window;
    http->connection().setLocked(window->isLocked());
}

// Asks the connection for its present state instead of being told it, so the signal, the timer and
// the Refuse button can all call this in any order and as often as they like.
void BackUpAndRestoreViewController::showUploads()
{
    const std::optional<MyHTTPConnection::UploadInProgress> upload =
        http ? http->connection().uploadInProgress() : std::nullopt;
    // The timer's own tick comes through here too: start() just begins another 250 ms, and the
    // first call that finds no upload ends the ticking.
    if (m_uploadTimer && upload)
        m_uploadTimer->start();
    else if (m_uploadTimer)
        m_uploadTimer->stop();
    if (!uploadLabel)
        return;
    if (upload) {
        const QLocale locale;
        // One decimal, in steps of 1024: 1536 bytes read as 1.5 kB in an English locale.
        const auto size = [&locale](qint64 bytes) {
            return locale.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
        };
        // All three values go into one arg() call, so a percent sign and digit within the sender's
        // text is not taken for a placeholder.
        uploadLabel->setText(QStringLiteral("Receiving an upload from %1: %2 of %3.")
                                 .arg(upload->from, size(upload->received), size(upload->declared)));
    }
    uploadLabel->setVisible(upload.has_value());
    refuseButton->setVisible(upload.has_value());
}

void BackUpAndRestoreViewController::displayInfo(const QString& text)
{
    if (displayUrlLabel)
        displayUrlLabel->setText(text);
}

// Swaps the two labels' places in the column, and empties the address so that none is left behind
// the failure.
void BackUpAndRestoreViewController::displayFailure(const QString& text)
{
    if (!displayUrlLabel || !failureLabel)
        return;
    displayUrlLabel->setText(QString());
    displayUrlLabel->hide();
    failureLabel->setText(text);
    failureLabel->show();
}

// On the tablet this does nothing, as the screen is the root of its pane.
void BackUpAndRestoreViewController::back()
{
    if (!isIpad)
        ViewController::back();
}
