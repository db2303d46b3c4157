/*
 * Checks what the shared defaults store returns for absent keys, what survives reopening its file,
 * and that two files stay apart. The store is reached through standard(), and useFile() decides
 * which file it works on, so SetUp points it at a file in a temporary folder before a test body
 * runs.
 */
#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "kit/UserDefaults.h"

class UserDefaultsTest : public ::testing::Test
{
protected:
    void SetUp() override { UserDefaults::useFile(folder.filePath("defaults.ini")); }
    // Runs before the folder member is destroyed, so the store leaves the file while its folder
    // still exists.
    void TearDown() override { UserDefaults::useFile(QString()); }

    // Each test gets a new fixture and so an empty folder; no value carries over from another
    // test.
    QTemporaryDir folder;
};

TEST_F(UserDefaultsTest, AbsentKeysReadAsEmptyZeroAndNo)
{
    UserDefaults& defaults = UserDefaults::standard();
    EXPECT_FALSE(defaults.contains("kVostrelLaunchCount"));
    EXPECT_EQ(defaults.string("kVostrelCurrentVersion"), QString());
    EXPECT_EQ(defaults.integer("kVostrelLaunchCount"), 0);
    EXPECT_EQ(defaults.real("kVostrelLaunchDate"), 0.0);
    EXPECT_FALSE(defaults.boolean("kVostrelDeclinedToRate"));
}

TEST_F(UserDefaultsTest, ValuesSurviveReopeningTheFile)
{
    // The half second would be lost if the value were stored as a whole number.
    const double launchDate = 1700000000.5;
    {
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setValue("kVostrelCurrentVersion", "4.5.1");
        defaults.setValue("kVostrelLaunchDate", launchDate);
        defaults.setValue("kVostrelLaunchCount", 6);
        defaults.setValue("kVostrelDeclinedToRate", true);
        defaults.setValue("kVostrelRatedCurrentVersion", false);
        defaults.setValue("guide/shown", true);
        defaults.setValue("removed", 1);
        defaults.remove("removed");
    }
    UserDefaults::useFile(folder.filePath("defaults.ini")); // written out and read afresh

    UserDefaults& reopened = UserDefaults::standard();
    EXPECT_EQ(reopened.string("kVostrelCurrentVersion"), "4.5.1");
    EXPECT_DOUBLE_EQ(reopened.real("kVostrelLaunchDate"), launchDate);
    EXPECT_EQ(reopened.integer("kVostrelLaunchCount"), 6);
    EXPECT_TRUE(reopened.boolean("kVostrelDeclinedToRate"));
    // boolean() gives false for an absent key as well, so only contains() shows that the false was
    // stored.
    EXPECT_TRUE(reopened.contains("kVostrelRatedCurrentVersion"));
    EXPECT_FALSE(reopened.boolean("kVostrelRatedCurrentVersion"));
    EXPECT_TRUE(reopened.boolean("guide/shown"));
    EXPECT_FALSE(reopened.contains("removed"));
}

TEST_F(UserDefaultsTest, EachFileKeepsItsOwnValues)
{
    UserDefaults::standard().setValue("kVostrelLaunchCount", 3);
    UserDefaults::useFile(folder.filePath("other.ini"));
    EXPECT_FALSE(UserDefaults::standard().contains("kVostrelLaunchCount"));
}
