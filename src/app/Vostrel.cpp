/*
 * Counts the starts of each program version in the user defaults and decides which of two alerts,
 * if any, to show. An update opens its note through a zero timer. On other starts, one that passes
 * the checks sends a network test to a one-thread pool; the result is posted back to the main
 * thread and opens the rating prompt if there is a connection. Both alerts report to one click
 * handler, which stores the flags that later starts check.
 */
#include "app/Vostrel.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QtDebug>
#include <memory>

#include "kit/AlertView.h"
#include "kit/PromptPresenter.h"
#include "kit/UserDefaults.h"
#include "store/Clock.h"

namespace {

constexpr qint64 kAskFromStart = 6;
constexpr int kProbeTimeoutMs = 20 * 1000;
const QString kWhatsNewVersion = QStringLiteral("4.5.1");

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

// One test at a time, each on the pool's thread. The pool belongs to the
// application, which waits for a running test when it ends.
QThreadPool* networkTests()
{
    // Made at first use, which must come after the application object exists, since that becomes
    // its parent.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(1);
        return p;
    }();
    return pool;
}

// Holds the replacement for the route test; while it is empty, startNetworkTest() uses
// defaultRouteIsUp().
std::function<bool()>& routeTestOverride()
{
    static std::function<bool()> test;
    return test;
}

// Whether the machine has a network route: an interface that is up, running,
// not the loopback, with an address.
bool defaultRouteIsUp()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    if (interfaces.isEmpty()) {
        qWarning("Error. Could not recover network reachability flags");
        return false;
    }
    for (const QNetworkInterface& interface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        // One interface has to meet all the conditions by itself: a running one without an address
        // does not count.
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack) && !interface.addressEntries().isEmpty())
            return true;
    }
    return false;
}

QString displayName()
{
    return QGuiApplication::applicationDisplayName();
}

} // namespace

Vostrel::Vostrel() = default;

// The counters are read and written here, on the main thread, one start after
// the other; only the network test runs elsewhere.
void Vostrel::appLaunched()
{
    UserDefaults& defaults = UserDefaults::standard();
    const QString running = QCoreApplication::applicationVersion();
    // On the very first start the stored version becomes the running one, so the comparison below
    // finds no update and the start is counted normally.
    if (!defaults.contains(key(kCurrentVersion)))
        defaults.setValue(key(kCurrentVersion), running);

    if (defaults.string(key(kCurrentVersion)) != running) {
        // Updated: the note once, and this version counts as rated.
        defaults.setValue(key(kCurrentVersion), running);
        defaults.setValue(key(kLaunchDate), double(Clock::now().toSecsSinceEpoch()));
        // The count restarts at 1, not 0, because this branch returns before the increment below
        // and this start is the version's first.
        defaults.setValue(key(kLaunchCount), 1);
        defaults.setValue(key(kRatedCurrentVersion), true);
        defaults.setValue(key(kDeclinedToRate), false);
        defaults.synchronize();
        // The zero timer opens the note from the event loop, after this call has returned, and
        // drops it if this object is gone by then. The defaults are already written, so without a
        // review page the version's note is passed over for good.
        if (addressSetting(kReviewPageAddress).isValid())
            QTimer::singleShot(0, this, &Vostrel::showWhatsNew);
        return;
    }

    if (defaults.real(key(kLaunchDate)) == 0)
        defaults.setValue(key(kLaunchDate), double(Clock::now().toSecsSinceEpoch()));
    // A stored 5 becomes 6 and reaches kAskFromStart; a stored 4 becomes 5 and does not. The count
    // is saved whether or not the prompt follows.
    const qint64 count = defaults.integer(key(kLaunchCount)) + 1;
    defaults.setValue(key(kLaunchCount), count);
    defaults.synchronize();

    const bool asks = count >= kAskFromStart && !defaults.boolean(key(kDeclinedToRate))
        && !defaults.boolean(key(kRatedCurrentVersion)) && addressSetting(kReviewPageAddress).isValid();
    if (asks)
        startNetworkTest();
}

void Vostrel::startNetworkTest()
{
    // Both values are copied here, on the main thread, so the pool's thread reads neither the
    // override nor the user defaults.
    const std::function<bool()> routeTest = routeTestOverride() ? routeTestOverride() : defaultRouteIsUp;
    const QUrl probe = addressSetting(kProbeAddress);
    // The answer goes to the main thread, and there to this object only if
    // its owner has kept it meanwhile.
    networkTests()->start([self = QPointer<Vostrel>(this), routeTest, probe]() mutable {
        const bool connected = connectedToNetwork(routeTest, probe);
        // The pointer is checked inside the posted call, not on the pool's thread, where the
        // object could be destroyed between the check and the use.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self = std::move(self), connected] {
                if (self)
                    self->networkTested(connected);
            },
            Qt::QueuedConnection);
    });
}

// Without a route the answer is false and no request is sent. With a route it is true, even when
// the probe fails or times out.
bool Vostrel::connectedToNetwork(const std::function<bool()>& routeTest, const QUrl& probe)
{
    if (!routeTest())
        return false;
    if (probe.isEmpty())
        return true;
    // The probe's answer decides nothing, but it is let run to its end here
    // (at most the time-out), off the main thread.
    QNetworkAccessManager network;
    QNetworkRequest request(probe);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(kProbeTimeoutMs);
    // Declared after the manager, so the reply is deleted first; the manager, its parent, would
    // otherwise delete it as well.
    const std::unique_ptr<QNetworkReply> reply(network.head(request));
    if (!reply)
        return false;
    // A pool thread runs no event loop of its own, and the reply needs one to make progress and
    // report its end.
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Without this, a pending probe could hold up the program's end until its time-out, because
    // the pool waits for the running test.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    // A reply that has already finished would not emit finished() again, and the loop would wait
    // for nothing.
    if (!reply->isFinished())
        loop.exec();
    return true;
}

// A negative answer changes no setting, so the next start passes the same checks and tests again.
void Vostrel::networkTested(bool connected)
{
    if (connected)
        showPrompt();
}

// The handler goes by button position: "No, Thanks" is 0, the rating button 1 and "Remind me
// later" 2. Reordering them changes what a click stores.
void Vostrel::showPrompt()
{
    AlertView& alert = PromptPresenter::alert(QStringLiteral("Rate %1").arg(displayName()),
                                QStringLiteral("If you enjoy using %1, would you mind taking a moment to rate it? "
                                               "It won't take more than a minute. Thanks for your support!")
                                    .arg(displayName()),
                                this, QStringLiteral("No, Thanks"),
                                {QStringLiteral("Rate %1").arg(displayName()), QStringLiteral("Remind me later")});
    alert.setTag(kTagRatingPrompt);
}

void Vostrel::showWhatsNew()
{
    AlertView& alert = PromptPresenter::alert(QStringLiteral("What's New in %1").arg(kWhatsNewVersion),
                                QStringLiteral("Zentrova %1 fixes the crash for iOS6, improves budget view and minor "
                                               "bug fixes.\n\nIf you like Zentrova, we will be very happy if you rate "
                                               "or review Zentrova on the app store.")
                                    .arg(kWhatsNewVersion),
                                this, QStringLiteral("No, Thanks"), {QStringLiteral("Rate")});
    alert.setTag(kTagWhatsNew);
}

// Serves both alerts without looking at which one was clicked, since both have declining at 0 and
// rating at 1. Index 2 sets no flag, which is why the next start asks again.
void Vostrel::clickedButtonAtIndex(AlertView*, int buttonIndex)
{
    UserDefaults& defaults = UserDefaults::standard();
    if (buttonIndex == 0) {
        defaults.setValue(key(kDeclinedToRate), true);
    } else if (buttonIndex == 1) {
        QDesktopServices::openUrl(addressSetting(kReviewPageAddress));
        defaults.setValue(key(kRatedCurrentVersion), true);
    }
    defaults.synchronize();
}

// Gives an empty QUrl for anything unusable: a malformed address, which strict mode does not
// repair, another scheme, or a missing host. Callers can therefore take an invalid or empty result
// as "not set". QUrl lowercases the scheme, so "HTTPS" passes too.
QUrl Vostrel::addressSetting(const char* name)
{
    // Only web addresses: a setting never opens a file or starts a program.
    const QUrl url(UserDefaults::standard().string(key(name)).trimmed(), QUrl::StrictMode);
    const bool web = url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
    return url.isValid() && web && !url.host().isEmpty() ? url : QUrl();
}

void Vostrel::waitForNetworkTests()
{
    networkTests()->waitForDone();
}

// Applies to tests started afterwards; one already queued or running keeps the copy it was given.
void Vostrel::setRouteTest(std::function<bool()> test)
{
    routeTestOverride() = std::move(test);
}
