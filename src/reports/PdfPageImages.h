#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSizeF>
#include <QString>

#include <memory>

// The drawn pages of one PDF file, shared by the page views that show it.
// One thread draws the pages asked for, the one asked last first, and only
// the images of the few pages asked for last are kept: a read from the first
// page of a report of thousands to its last holds a handful of images, and
// one thread, whatever the number of views.
//
// The PDF library keeps every object of a document it has read (a page's
// dictionary and contents, some kB a page of a report) until the document
// closes, so a read through a long report would hold the whole file parsed.
// The drawing thread opens the file anew after every kPagesPerOpening pages
// it draws, which lets go of the pages read before.
class PdfPageImages : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPagesPerOpening = 48;
    static constexpr int kKeptImages = 8;

    explicit PdfPageImages(QObject* parent = nullptr);
    ~PdfPageImages() override;

    // Opens the file (closing the one before): false, and nothing open, when
    // it cannot be read as a PDF.
    bool open(const QString& path);
    // Stops drawing and lets go of the file and of every image.
    void close();
    bool isOpen() const { return m_state != nullptr; }
    int pageCount() const { return m_pageCount; }

    // The size of page `index` (from 0) in points; empty for no such page.
    QSizeF pagePointSize(int index) const;

    // The image of page `index` drawn at `size` pixels once it is drawn. Until
    // then the page is asked for (drawn(index) follows), and this gives the
    // page's latest image at another size (a zoom before), or a null image.
    QImage image(int index, const QSize& size);
    // No view shows page `index` any more: it is no longer drawn, if not yet.
    void letGo(int index);

signals:
    void drawn(int index);

private:
    struct State;

    std::unique_ptr<State> m_state; // with the drawing thread
    int m_pageCount = 0;
    mutable QHash<int, QSizeF> m_sizes; // of the pages asked for, read once
};
