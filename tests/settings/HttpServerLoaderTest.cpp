#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "settings/HttpServerLoader.h"

// This test program links the server's module, as a program may: the loader
// finds its factory among what is loaded, and loading the file again gives
// the same one.
TEST(HttpServerLoaderTest, TheFactoryIsFoundWhereverTheModuleWasLoadedFrom)
{
    const QTemporaryDir empty;
    QString error;
    EXPECT_EQ(HttpServerLoader::find(empty.path(), &error), &zentrovaMakeHttpServer);
    EXPECT_EQ(HttpServerLoader::loadFrom(QStringLiteral(ZENTROVA_HTTP_MODULE_DIR), &error), &zentrovaMakeHttpServer)
        << error.toStdString();
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

TEST(HttpServerLoaderTest, AMissingOrBrokenModuleGivesNoFactoryAndTheReason)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(HttpServerLoader::moduleFileName());
    QString error;
    EXPECT_EQ(HttpServerLoader::loadFrom(folder.path(), &error), nullptr);
    EXPECT_EQ(error, QStringLiteral("Cannot load library %1: there is no such file").arg(path));

    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    broken.close();
    error.clear();
    EXPECT_EQ(HttpServerLoader::loadFrom(folder.path(), &error), nullptr);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot load library %1").arg(path))) << error.toStdString();
}
