#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

#include "kit/AlertViewDelegate.h"

// The rating prompt. Every start of the program (a launch or a return to the
// foreground) is counted per version in the user defaults. From the sixth
// start of a version on, each start asks the user to rate the program, until
// they decline or go to the review page; "Remind me later" asks again at the
// next start. The first start after an update shows a "What's New" note with
// the same offer instead, and the version then counts as rated.
//
// The review page and the reachability probe are the user's settings, kept in
// the user defaults under kReviewPageAddress and kProbeAddress (http or https
// addresses). Without a review page nothing is ever shown. The network test
// runs on a thread of its own and reports back to the main thread; it asks
// whether a network route is up and, only when a probe address is set, sends
// the probe, an HTTP request whose answer is not read.
//
// One lives as long as the application's delegate that owns it, and counts
// each start the delegate tells it of; a network test that answers after it
// has gone shows nothing.
class Vostrel : public QObject, public AlertViewDelegate
{
    Q_OBJECT
public:
    Vostrel();

    static constexpr const char* kCurrentVersion = "kVostrelCurrentVersion";
    static constexpr const char* kLaunchDate = "kVostrelLaunchDate";
    static constexpr const char* kLaunchCount = "kVostrelLaunchCount";
    static constexpr const char* kDeclinedToRate = "kVostrelDeclinedToRate";
    static constexpr const char* kRatedCurrentVersion = "kVostrelRatedCurrentVersion";
    static constexpr const char* kReviewPageAddress = "kVostrelReviewPageAddress";
    static constexpr const char* kProbeAddress = "kVostrelProbeAddress";

    static constexpr int kTagRatingPrompt = 100;
    static constexpr int kTagWhatsNew = 101;

    // Counts this start and, when it is time, asks (later, on the main thread).
    void appLaunched();

    // For tests: waits until the running network tests have answered (their
    // answers arrive with the next posted events), and replaces the test of
    // the network route (none restores the real one).
    static void waitForNetworkTests();
    static void setRouteTest(std::function<bool()> test);

    void clickedButtonAtIndex(AlertView* alertView, int buttonIndex) override;

private:
    void startNetworkTest();
    void networkTested(bool connected);
    void showPrompt();
    void showWhatsNew();

    // On the test's thread.
    static bool connectedToNetwork(const std::function<bool()>& routeTest, const QUrl& probe);

    static QUrl addressSetting(const char* key);
};
