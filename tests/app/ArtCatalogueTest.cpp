#include <gtest/gtest.h>

#include "app/ArtCatalogue.h"
#include "kit/Images.h"
#include "screens/PhoneArt.h"
#include "screens/TabletArt.h"

// The whole catalogue registers each name with one drawing: a second art
// file drawing a name another one draws would show one or the other
// depending on which screen was made last.
TEST(ArtCatalogueTest, EveryNameHasOneDrawing)
{
    ArtCatalogue::registerAll();
    EXPECT_EQ(Images::clashes(), QStringList());
}

// The shells' images are the catalogue's, not the kit's stand-ins.
TEST(ArtCatalogueTest, TheShellsDrawTheirOwnBarButtons)
{
    ArtCatalogue::registerAll();
    EXPECT_EQ(Images::ownerOf(QStringLiteral("btn_back.png")), QStringLiteral("PhoneArt"));
    EXPECT_EQ(Images::ownerOf(QStringLiteral("ipad_btn_back.png")), QStringLiteral("TabletArt"));
    for (const QString& name : PhoneArt::imageNames() + TabletArt::imageNames())
        EXPECT_TRUE(Images::provides(name)) << name.toStdString();
}
