#include <gtest/gtest.h>

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "reports/PdfPageImages.h"

namespace {

constexpr int kBands = 20;

// A file of `pages` pages, page i black across its band i % 20 of twenty
// (top to bottom) and white elsewhere, so an image tells which page it is.
QString writeBandedPdf(const QString& folder, int pages)
{
    const QString path = folder + QStringLiteral("/banded.pdf");
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(200, 400), QPageSize::Point));
    writer.setPageMargins(QMarginsF());
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.fillRect(QRectF(0, 400.0 / kBands * (page % kBands), 200, 400.0 / kBands), Qt::black);
    }
    return path;
}

// The band of an image of a banded page: the one whose middle row is dark.
int bandOf(const QImage& image)
{
    for (int band = 0; band < kBands; ++band) {
        const int y = int((band + 0.5) * image.height() / kBands);
        if (qGray(image.pixel(image.width() / 2, y)) < 64)
            return band;
    }
    return -1;
}

// The image of page `index` at `size` once drawn; null after five seconds.
QImage drawnImage(PdfPageImages& images, int index, const QSize& size)
{
    QImage image;
    const bool drawn = QTest::qWaitFor([&] {
        image = images.image(index, size);
        return image.size() == size;
    }, 5000);
    return drawn ? image : QImage();
}

} // namespace

// Every page of a file longer than several openings of its document is drawn
// at the size asked for, opaque, and as that page and no other.
TEST(PdfPageImagesTest, EveryPageIsDrawnAsItselfAtTheSizeAskedAcrossTheFilesOpenings)
{
    QTemporaryDir folder;
    const int pages = PdfPageImages::kPagesPerOpening * 2 + 5;
    PdfPageImages images;
    ASSERT_TRUE(images.open(writeBandedPdf(folder.path(), pages)));
    EXPECT_EQ(images.pageCount(), pages);
    EXPECT_EQ(images.pagePointSize(0), QSizeF(200, 400));
    EXPECT_EQ(images.pagePointSize(pages - 1), QSizeF(200, 400));
    EXPECT_TRUE(images.pagePointSize(pages).isEmpty());
    const QSize size(50, 100);
    for (int page = 0; page < pages; ++page) {
        const QImage image = drawnImage(images, page, size);
        ASSERT_FALSE(image.isNull()) << "page " << page;
        // An image with an alpha of its own would be converted at every paint.
        EXPECT_FALSE(image.hasAlphaChannel()) << "page " << page;
        EXPECT_EQ(bandOf(image), page % kBands) << "page " << page;
    }
}

// Only the last pages asked for keep their images: one asked again after
// many others is drawn anew, and a page asked at another size (a zoom) shows
// its image before until the new one comes.
TEST(PdfPageImagesTest, OnlyTheLastPagesAskedForAreKept)
{
    QTemporaryDir folder;
    PdfPageImages images;
    ASSERT_TRUE(images.open(writeBandedPdf(folder.path(), 30)));
    const QSize size(50, 100);
    for (int page = 0; page <= PdfPageImages::kKeptImages; ++page)
        ASSERT_FALSE(drawnImage(images, page, size).isNull());
    QSignalSpy drawn(&images, &PdfPageImages::drawn);
    EXPECT_EQ(images.image(PdfPageImages::kKeptImages, size).size(), size); // kept: no drawing
    EXPECT_TRUE(images.image(0, size).isNull());                            // gone: asked again
    ASSERT_TRUE(drawn.wait(5000));
    EXPECT_EQ(drawn.takeFirst().at(0).toInt(), 0);
    EXPECT_EQ(images.image(0, size).size(), size);

    const QSize zoomed(100, 200);
    EXPECT_EQ(images.image(0, zoomed).size(), size);
    EXPECT_EQ(bandOf(drawnImage(images, 0, zoomed)), 0);
}

TEST(PdfPageImagesTest, AFileThatIsNoPdfOpensNothing)
{
    QTemporaryDir folder;
    QFile text(folder.filePath(QStringLiteral("notes.pdf")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a PDF at all");
    text.close();
    PdfPageImages images;
    for (const QString& path : {text.fileName(), folder.filePath(QStringLiteral("gone.pdf"))}) {
        EXPECT_FALSE(images.open(path)) << path.toStdString();
        EXPECT_FALSE(images.isOpen());
        EXPECT_EQ(images.pageCount(), 0);
        EXPECT_TRUE(images.image(0, QSize(50, 100)).isNull());
    }
    // A file that opens after one that did not shows its pages.
    ASSERT_TRUE(images.open(writeBandedPdf(folder.path(), 3)));
    EXPECT_EQ(bandOf(drawnImage(images, 2, QSize(50, 100))), 2);
}
