/*
 * Checks both ways the shared icon count is shown: written after a live window's title, and packed
 * into a D-Bus signal that is built and read here without being sent.
 */
#include <QDBusMessage>
#include <QVariantMap>
#include <QWidget>
#include <gtest/gtest.h>

#include "kit/IconCount.h"
#include "kit/IconCountDisplay.h"

TEST(IconCountDisplayTest, TheCountFollowsTheWindowTitleAndHidesAtZero)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Zentrova"));
    IconCount::shared().setCount(0);
    IconCountDisplay display(&window);
    // Going from 3 to 12 must give "Zentrova (12)", not a second suffix after "(3)"; -4 shows the
    // bare title as 0 does, and 1 brings the suffix back.
    for (int count : {3, 12, 0, -4, 1}) {
        IconCount::shared().setCount(count);
        EXPECT_EQ(window.windowTitle(), count > 0 ? QStringLiteral("Zentrova (%1)").arg(count) : QStringLiteral("Zentrova"))
            << count;
    }
    // The count is shared beyond this test, so it goes back to zero.
    IconCount::shared().setCount(0);
}

TEST(IconCountDisplayTest, TheLauncherHearsTheCountAndWhetherToShowIt)
{
    for (int count : {0, 7}) {
        const QDBusMessage signal = IconCountDisplay::launcherUpdate(QStringLiteral("zentrova.desktop"), count);
        EXPECT_EQ(signal.type(), QDBusMessage::SignalMessage);
        EXPECT_EQ(signal.interface(), QStringLiteral("com.canonical.Unity.LauncherEntry"));
        EXPECT_EQ(signal.member(), QStringLiteral("Update"));
        ASSERT_EQ(signal.arguments().size(), 2);
        EXPECT_EQ(signal.arguments().at(0).toString(), QStringLiteral("application://zentrova.desktop"));
        const QVariantMap properties = signal.arguments().at(1).toMap();
        EXPECT_EQ(properties.value(QStringLiteral("count")).toLongLong(), count);
        EXPECT_EQ(properties.value(QStringLiteral("count-visible")).toBool(), count > 0);
    }
}
