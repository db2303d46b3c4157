#include <QImage>
#include <gtest/gtest.h>

#include "screens/PhoneArt.h"
#include "screens/TabletArt.h"
#include "kit/Images.h"

// A navigation bar has one look on every screen: the same flat drawing
// before and after either shell's art is registered.
TEST(PhoneArtTest, TheBarsLookTheSameWhicheverArtIsRegistered)
{
    const QStringList bars{QStringLiteral("nav_bar.png"), QStringLiteral("ipad_nav_502_44.png")};
    QList<QImage> before;
    for (const QString& bar : bars)
        before.append(Images::named(bar).toImage());
    PhoneArt::registerImages();
    TabletArt::registerImages();
    for (int i = 0; i < bars.size(); ++i) {
        const QImage after = Images::named(bars[i]).toImage();
        EXPECT_EQ(after, before[i]) << bars[i].toStdString();
        EXPECT_EQ(after.pixel(10, 2), after.pixel(10, after.height() / 2)) << bars[i].toStdString() << " is flat";
    }
}

// Every image the shell names is drawn, at the size its name gives, and the
// selected state of a tab differs from the normal one.
TEST(PhoneArtTest, TheShellsImagesAreDrawnAtTheirSizes)
{
    PhoneArt::registerImages();
    for (const QString& name : PhoneArt::imageNames()) {
        EXPECT_TRUE(Images::provides(name)) << name.toStdString();
        const QSize size = Images::named(name).deviceIndependentSize().toSize();
        if (Images::sizeFromName(name) != Images::defaultSize()) {
            EXPECT_EQ(size, Images::sizeFromName(name)) << name.toStdString();
        }
    }
    EXPECT_EQ(Images::named(QStringLiteral("btn_back.png")).deviceIndependentSize().toSize(), QSize(50, 30));
    EXPECT_EQ(Images::named(QStringLiteral("btn_skip.png")).deviceIndependentSize().toSize(), QSize(46, 30));
    for (const char* tab : {"Overview", "account", "transaction", "bills"}) {
        const QImage normal = Images::named(QStringLiteral("btn_%1_64_49.png").arg(QLatin1String(tab))).toImage();
        const QImage selected = Images::named(QStringLiteral("btn_%1_sel_64_49.png").arg(QLatin1String(tab))).toImage();
        EXPECT_NE(normal, selected) << tab;
    }
}
