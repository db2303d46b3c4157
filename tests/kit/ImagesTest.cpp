#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "kit/Images.h"

namespace {
QSize pointSize(const QPixmap& pixmap)
{
    // Divides out the pixel ratio, so a 60 by 60 pixmap at ratio 2 measures 30 by 30 and the
    // expected sizes hold on any screen.
    return pixmap.deviceIndependentSize().toSize();
}
} // namespace

TEST(ImagesTest, ImageNobodyDrewIsANeutralShapeSizedFromItsName)
{
    // Two numbers at the end of the name give width and height, and "@2x" does not double them.
    // One number alone, as in nav_bar_768, or a zero side, as in zero_0_44, falls back to the
    // default size.
    const struct
    {
        const char* name;
        QSize size;
    } cases[] = {
        {"ipad_bg_1024_748.png", QSize(1024, 748)},
        {"btn_Overview_sel_64_49.png", QSize(64, 49)},
        {"ipad_icon_search_30_30.png", QSize(30, 30)},
        {"502_1.png", QSize(502, 1)},
        {"icon_20_20@2x.png", QSize(20, 20)},
        {"nav_bar_768.png", Images::defaultSize()},
        {"nav_btn_search_sel.png", Images::defaultSize()},
        {"zero_0_44.png", Images::defaultSize()},
        {"", Images::defaultSize()},
    };
    for (const auto& c : cases) {
        const QPixmap image = Images::named(c.name);
        EXPECT_FALSE(image.isNull()) << c.name;
        EXPECT_EQ(pointSize(image), c.size) << c.name;
        EXPECT_FALSE(Images::provides(c.name)) << c.name;
    }
}

TEST(ImagesTest, KitDrawsItsOwnChrome)
{
    EXPECT_TRUE(Images::provides("btn_back.png"));
    EXPECT_EQ(pointSize(Images::named("btn_back.png")), QSize(50, 30));
    EXPECT_EQ(pointSize(Images::named("ipad_btn_back.png")), QSize(50, 28));
    EXPECT_EQ(pointSize(Images::named("nav_bar.png")), QSize(320, 44));
}

TEST(ImagesTest, RegisteredPainterOrPixmapReplacesTheStandIn)
{
    EXPECT_EQ(pointSize(Images::named("kit_test_badge.png")), Images::defaultSize());

    Images::registerPainter("ImagesTest", "kit_test_badge.png", QSize(12, 8),
                            [](QPainter& p, const QSize& size) { p.fillRect(QRect(QPoint(), size), Qt::red); });
    const QPixmap drawn = Images::named("kit_test_badge.png");
    EXPECT_EQ(pointSize(drawn), QSize(12, 8));
    EXPECT_EQ(drawn.toImage().pixelColor(3, 3), QColor(Qt::red));
    EXPECT_TRUE(Images::provides("kit_test_badge.png"));

    QPixmap blue(5, 5);
    blue.fill(Qt::blue);
    // A pixmap registered without an owner takes the place of the painter registered above.
    Images::registerImage("kit_test_badge.png", blue);
    EXPECT_EQ(Images::named("kit_test_badge.png").toImage().pixelColor(1, 1), QColor(Qt::blue));
}

// A name means one drawing: its owner may draw it anew, another owner may
// not (the clash is kept for the catalogue's test), and the kit's stand-ins
// give way to any owner.
TEST(ImagesTest, ASecondOwnerOfANameIsRefusedAndReported)
{
    auto fill = [](const QColor& color) {
        // The colour is captured by value because the painter is called after fill has returned.
        return [color](QPainter& p, const QSize& size) { p.fillRect(QRect(QPoint(), size), color); };
    };
    Images::registerPainter("RedArt", "kit_test_owned.png", QSize(4, 4), fill(Qt::red));
    Images::registerPainter("RedArt", "kit_test_owned.png", QSize(4, 4), fill(Qt::darkRed));
    EXPECT_EQ(Images::named("kit_test_owned.png").toImage().pixelColor(1, 1), QColor(Qt::darkRed));
    // Drawing a name anew under the same owner is no clash. The list is common to all names, so
    // this also needs no clash to have happened before.
    EXPECT_TRUE(Images::clashes().isEmpty());

    Images::registerPainter("BlueArt", "kit_test_owned.png", QSize(4, 4), fill(Qt::blue));
    EXPECT_EQ(Images::named("kit_test_owned.png").toImage().pixelColor(1, 1), QColor(Qt::darkRed));
    EXPECT_EQ(Images::ownerOf("kit_test_owned.png"), QStringLiteral("RedArt"));
    EXPECT_EQ(Images::clashes(), QStringList{"kit_test_owned.png: drawn by RedArt and by BlueArt"});

    // The kit already draws this name, yet the new owner gets it and the list stays at the one
    // clash from above.
    Images::registerPainter("ShellArt", "ipad_btn_back.png", QSize(50, 28), fill(Qt::green));
    EXPECT_EQ(Images::ownerOf("ipad_btn_back.png"), QStringLiteral("ShellArt"));
    EXPECT_EQ(Images::clashes().size(), 1);
}

TEST(ImagesTest, ImageFileInASearchFolderIsFoundEvenAfterAStandInWasMade)
{
    QTemporaryDir folder;
    EXPECT_EQ(pointSize(Images::named("kit_test_file_10_10.png")), QSize(10, 10));

    QImage file(7, 3, QImage::Format_ARGB32);
    file.fill(Qt::green);
    ASSERT_TRUE(file.save(folder.filePath("kit_test_file_10_10.png")));
    Images::addSearchPath(folder.path());

    const QPixmap found = Images::named("kit_test_file_10_10.png");
    EXPECT_EQ(pointSize(found), QSize(7, 3));
    EXPECT_EQ(found.toImage().pixelColor(0, 0), QColor(Qt::green));
}

// Drawing a name in place gives the pixels of its picture drawn there, for a
// painter (drawn afresh, antialiased as its picture is) and for a pixmap.
TEST(ImagesTest, DrawingANameInPlaceMatchesItsPicture)
{
    Images::registerPainter("ImagesTest", "kit_test_drawn_40_30.png", QSize(40, 30), [](QPainter& p, const QSize& size) {
        p.fillRect(QRect(QPoint(), size), QColor(20, 40, 60));
        p.setBrush(QColor(200, 100, 0, 160));
        // Half-pixel edges and a translucent brush make the result depend on antialiasing and
        // blending, so a difference in either would show in the comparison.
        p.drawEllipse(QRectF(3.5, 2.5, 30, 21));
    });
    QPixmap shipped(40, 30);
    shipped.fill(Qt::darkGreen);
    Images::registerImage("kit_test_shipped_40_30.png", shipped);

    for (const char* name : {"kit_test_drawn_40_30.png", "kit_test_shipped_40_30.png"}) {
        // The target has the picture's own size, so no scaling enters; its offset shows that the
        // drawing is moved into place.
        const QRect target(7, 5, 40, 30);
        QImage viaPicture(60, 50, QImage::Format_ARGB32_Premultiplied);
        viaPicture.fill(Qt::white);
        QImage inPlace = viaPicture;
        {
            // The inner scope ends the painter before the images are compared.
            QPainter p(&viaPicture);
            p.drawPixmap(target, Images::named(name));
        }
        {
            QPainter p(&inPlace);
            Images::draw(p, name, target);
        }
        EXPECT_EQ(inPlace, viaPicture) << name;
    }
}
