// The rating prompt: starts counted per version, the prompt from the sixth
// start, the note after an update, and the user's answers.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "UrlRecorder.h"
#include "app/Vostrel.h"
#include "kit/AlertView.h"
#include "kit/UserDefaults.h"
#include "store/Clock.h"

namespace {

// The key constants are plain C strings, while UserDefaults is asked by QString.
QString key(const char* name)
{
    return QString::fromLatin1(name);
}

// What the prompt depends on is shared by the whole process: defaults, version, clock, network
// test and link handler. SetUp replaces each before a test. The test framework builds a new
// fixture for every test, so the counts start from an empty folder each time.
class RatingPromptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This comes first: the values set next, here and in the tests, then land in the test's
        // own file.
        UserDefaults::useFile(m_folder.filePath(QStringLiteral("defaults.ini")));
        UserDefaults::standard().setValue(key(Vostrel::kReviewPageAddress), QStringLiteral("https://example.org/review"));
        QCoreApplication::setApplicationVersion(QStringLiteral("4.5.1"));
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Zentrova"));
        Clock::setFixedNow(QDateTime(QDate(2015, 3, 10), QTime(12, 0)));
        // The lambda reads `m_networkUp` when it is called, so a test can switch the network
        // between two starts. It holds `this`, which is why TearDown has to take it away before
        // the fixture is destroyed.
        Vostrel::setRouteTest([this] { return m_networkUp; });
        // Links with https go to the recorder's `open` slot, so no browser starts and the tests
        // can compare what was opened.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls, "open");
    }

    // Order matters: network tests still under way are finished by answer() while the test's
    // route, defaults and clock are in place. Only after that are these taken away.
    void TearDown() override
    {
        for (PromptView* prompt : PromptView::openPrompts())
            prompt->dismiss();
        answer();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        Vostrel::setRouteTest({});
        UserDefaults::useFile(QString());
        Clock::release();
    }

    // One start of the program, with everything it queued carried out.
    AlertView* start()
    {
        rating.appLaunched();
        return answer();
    }

    // Waits for the network tests, then handles events in three rounds, since handling one event
    // may queue another. Returns null when no alert is open, which the tests read as "nothing was
    // asked".
    static AlertView* answer()
    {
        Vostrel::waitForNetworkTests();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return AlertView::topAlert();
    }

    // A failed ASSERT leaves only this function, not the test that called it. A null alert is thus
    // reported here without a crash, and the calling test goes on to its next line.
    static void tap(AlertView* alert, const char* button)
    {
        ASSERT_TRUE(alert);
        ASSERT_TRUE(alert->tapButton(QString::fromLatin1(button))) << button;
        // processEvents() does not carry out deleteLater() while no event loop is running, so such
        // deletions are sent by hand here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    UserDefaults& defaults() { return UserDefaults::standard(); }

    bool m_networkUp = true;
    UrlRecorder urls;
    Vostrel rating; // as the application's delegate holds it

private:
    QTemporaryDir m_folder;
};

} // namespace

TEST_F(RatingPromptTest, StartsAreCountedAndTheSixthAsksUntilTheUserDeclines)
{
    for (int startNumber = 1; startNumber <= 5; ++startNumber) {
        // The clock moves on from the second start, so the check of the launch date below can tell
        // the first start's moment from a later one.
        if (startNumber == 2)
            Clock::setFixedNow(QDateTime(QDate(2015, 4, 1), QTime(9, 0)));
        EXPECT_EQ(start(), nullptr) << startNumber;
    }
    EXPECT_EQ(defaults().string(key(Vostrel::kCurrentVersion)), QStringLiteral("4.5.1"));
    EXPECT_EQ(defaults().integer(key(Vostrel::kLaunchCount)), 5);
    EXPECT_EQ(defaults().real(key(Vostrel::kLaunchDate)),
              double(QDateTime(QDate(2015, 3, 10), QTime(12, 0)).toSecsSinceEpoch()))
        << "the first start's moment";

    AlertView* prompt = start();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->tag(), Vostrel::kTagRatingPrompt);
    EXPECT_EQ(prompt->title(), QStringLiteral("Rate Zentrova"));
    EXPECT_EQ(prompt->message(), QStringLiteral("If you enjoy using Zentrova, would you mind taking a moment to rate "
                                                "it? It won't take more than a minute. Thanks for your support!"));
    ASSERT_EQ(prompt->numberOfButtons(), 3);
    EXPECT_EQ(prompt->buttonTitleAtIndex(0), QStringLiteral("No, Thanks"));
    EXPECT_EQ(prompt->buttonTitleAtIndex(1), QStringLiteral("Rate Zentrova"));
    EXPECT_EQ(prompt->buttonTitleAtIndex(2), QStringLiteral("Remind me later"));

    // This answer leaves the question open: the very next start, the seventh, asks again without
    // any pause.
    tap(prompt, "Remind me later");
    prompt = start();
    ASSERT_TRUE(prompt) << "asked again at the seventh start";
    tap(prompt, "No, Thanks");
    EXPECT_TRUE(defaults().boolean(key(Vostrel::kDeclinedToRate)));
    EXPECT_EQ(start(), nullptr);
    // The silent start after the refusal is counted as well: five without a prompt, two that
    // asked, and this one make 8.
    EXPECT_EQ(defaults().integer(key(Vostrel::kLaunchCount)), 8);
    EXPECT_TRUE(urls.opened.isEmpty());
}

TEST_F(RatingPromptTest, RateOpensTheReviewPageAndEndsTheQuestion)
{
    // The stored version equals the running one, so the start is not taken for an update. With 5
    // starts stored, the next is the sixth and asks.
    defaults().setValue(key(Vostrel::kCurrentVersion), QStringLiteral("4.5.1"));
    defaults().setValue(key(Vostrel::kLaunchCount), 5);
    tap(start(), "Rate Zentrova");
    EXPECT_EQ(urls.opened, (QList<QUrl>{QUrl(QStringLiteral("https://example.org/review"))}));
    EXPECT_TRUE(defaults().boolean(key(Vostrel::kRatedCurrentVersion)));
    // The seventh start would ask if the rating had not been recorded.
    EXPECT_EQ(start(), nullptr);
}

TEST_F(RatingPromptTest, NoNetworkNoPromptUntilTheNetworkIsBack)
{
    defaults().setValue(key(Vostrel::kCurrentVersion), QStringLiteral("4.5.1"));
    defaults().setValue(key(Vostrel::kLaunchCount), 5);
    m_networkUp = false;
    EXPECT_EQ(start(), nullptr);
    // Counting does not wait for the network: 5 becomes 6 though nothing is shown, so the next
    // start is the seventh and asks as soon as the route is back.
    EXPECT_EQ(defaults().integer(key(Vostrel::kLaunchCount)), 6) << "the start still counts";
    m_networkUp = true;
    EXPECT_NE(start(), nullptr);
}

TEST_F(RatingPromptTest, WithoutAWebReviewPageNothingIsEverShown)
{
    // None of these is a web address: one is empty, one names a local file, one is plain text and
    // one is a script. Version and count are written anew in each round, since a start changes
    // them.
    for (const char* address : {"", "file:///home/user/.bashrc", "not an address", "javascript:alert(1)"}) {
        UserDefaults::standard().setValue(key(Vostrel::kReviewPageAddress), QString::fromLatin1(address));
        defaults().setValue(key(Vostrel::kCurrentVersion), QStringLiteral("4.5.1"));
        // Ten is well past the sixth start, so a low count cannot be what keeps the prompt away.
        defaults().setValue(key(Vostrel::kLaunchCount), 10);
        EXPECT_EQ(start(), nullptr) << address;
        // A stored version other than the running one would otherwise bring the note about the
        // update.
        defaults().setValue(key(Vostrel::kCurrentVersion), QStringLiteral("4.0"));
        EXPECT_EQ(start(), nullptr) << "no note either: " << address;
    }
}

TEST_F(RatingPromptTest, AnUpdateShowsTheNoteOnceAndCountsTheVersionAsRated)
{
    defaults().setValue(key(Vostrel::kCurrentVersion), QStringLiteral("4.5.0"));
    // Three starts are too few for the rating prompt, so the alert that follows can only come from
    // the change of version.
    defaults().setValue(key(Vostrel::kLaunchCount), 3);
    defaults().setValue(key(Vostrel::kDeclinedToRate), true);

    AlertView* note = start();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->tag(), Vostrel::kTagWhatsNew);
    EXPECT_EQ(note->title(), QStringLiteral("What's New in 4.5.1"));
    EXPECT_EQ(note->message(), QStringLiteral("Zentrova 4.5.1 fixes the crash for iOS6, improves budget view and minor "
                                              "bug fixes.\n\nIf you like Zentrova, we will be very happy if you rate "
                                              "or review Zentrova on the app store."));
    ASSERT_EQ(note->numberOfButtons(), 2);
    EXPECT_EQ(note->buttonTitleAtIndex(0), QStringLiteral("No, Thanks"));
    EXPECT_EQ(note->buttonTitleAtIndex(1), QStringLiteral("Rate"));
    EXPECT_EQ(defaults().string(key(Vostrel::kCurrentVersion)), QStringLiteral("4.5.1"));
    // The count begins again with the new version: this start is its first, so 3 becomes 1 and not
    // 4.
    EXPECT_EQ(defaults().integer(key(Vostrel::kLaunchCount)), 1);
    // Both flags change as the note is shown, before any button is tapped: the version counts as
    // rated, and the refusal given to the old version is dropped.
    EXPECT_TRUE(defaults().boolean(key(Vostrel::kRatedCurrentVersion)));
    EXPECT_FALSE(defaults().boolean(key(Vostrel::kDeclinedToRate)));

    tap(note, "No, Thanks");
    EXPECT_TRUE(defaults().boolean(key(Vostrel::kDeclinedToRate)));
    // Seven more starts bring the count from 1 to 8, past the sixth, and still nothing is asked.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(start(), nullptr);
}

TEST_F(RatingPromptTest, TheProbeIsSentOnlyWhenAnAddressIsSet)
{
    QTcpServer server;
    // No port is given, so the system picks a free one, which the probe address below reads from
    // the server.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray request;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&request, socket] {
            request += socket->readAll();
            // The request may arrive in pieces. It is gathered until the blank line that ends its
            // headers, and only then answered.
            if (request.contains("\r\n\r\n"))
                socket->write("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
        });
    });
    defaults().setValue(key(Vostrel::kCurrentVersion), QStringLiteral("4.5.1"));
    defaults().setValue(key(Vostrel::kLaunchCount), 5);
    EXPECT_NE(start(), nullptr);
    EXPECT_TRUE(request.isEmpty());
    // The first prompt has to go, or the wait below would find it at once and end before the probe
    // was answered. Dismissing it is not a refusal, so the next start asks again.
    for (PromptView* prompt : PromptView::openPrompts())
        prompt->dismiss();

    defaults().setValue(key(Vostrel::kProbeAddress), QStringLiteral("http://127.0.0.1:%1/ping").arg(server.serverPort()));
    // Not start(): its answer() waits for the network tests before it handles events, and the
    // server needs this thread's events to reply.
    rating.appLaunched();
    // The test's thread waits for the probe's answer, which this thread gives.
    QElapsedTimer clock;
    clock.start();
    // Ends as soon as the prompt shows. The ten seconds only bound a run in which it never does.
    while (!AlertView::topAlert() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(AlertView::topAlert());
    EXPECT_TRUE(request.startsWith("HEAD /ping HTTP/1.1")) << request.constData();
}

// The prompt lives as long as its owner (the application's delegate): a
// network test that answers after the owner has gone shows nothing, and an
// open prompt answered after it has gone tells no one.
TEST_F(RatingPromptTest, WhatComesAfterItsOwnerHasGoneAsksAndTellsNoOne)
{
    defaults().setValue(key(Vostrel::kCurrentVersion), QStringLiteral("4.5.1"));
    defaults().setValue(key(Vostrel::kLaunchCount), 5);
    // An owner of the test's own, since the fixture's `rating` lives until the test has ended.
    auto owner = std::make_unique<Vostrel>();
    owner->appLaunched();
    // Destroyed before any event is handled, so the outcome of its network test can only arrive
    // afterwards.
    owner.reset();
    EXPECT_EQ(answer(), nullptr) << "the network test's answer came to no one";

    owner = std::make_unique<Vostrel>();
    owner->appLaunched();
    AlertView* prompt = answer();
    ASSERT_TRUE(prompt);
    // The prompt stays open without its owner and can still be tapped.
    owner.reset();
    tap(prompt, "No, Thanks");
    // The same button sets this flag in the first test, where the owner is still there to hear the
    // answer.
    EXPECT_FALSE(defaults().boolean(key(Vostrel::kDeclinedToRate)));
}
