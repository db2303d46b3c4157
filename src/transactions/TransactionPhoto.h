#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The photo of a transaction: a JPEG file in the documents folder named by a
// generated identifier; the transaction keeps only the identifier.
namespace TransactionPhoto {

// The most pixels a picked picture may have: a phone camera's 48 megapixels
// and some room above them.
constexpr qint64 kLargestPicture = 64'000'000;

// Lets Qt decode pictures up to kLargestPicture, for the whole process; the
// first call is the one that changes anything. Called on the window's thread
// before a worker reads a picture (reading calls it too).
void allowLargestPictures();

// A new identifier: a universally unique identifier in its 36-character
// upper-case form.
QString newIdentifier();
// Only a generated identifier names a file: a name read from the store that
// is anything else (a path, "..", an empty text) is never used as a file name.
bool isIdentifier(const QString& name);

// "<documents>/<identifier>.jpg"; empty for a name that is not an identifier.
QString filePath(const QString& documentsPath, const QString& identifier);

// A picture read from a file, or why it could not be, in words for the user.
struct Read
{
    QImage picture;
    QString problem;
};
// Reads a picture file of up to kLargestPicture pixels; with a `fitting`
// size, a larger picture is read scaled down into it (by `mode`), which keeps
// the memory small.
Read read(const QString& file, QSize fitting = QSize(), Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

// Writes the picture as a JPEG of the highest quality under a new identifier,
// atomically, and answers the identifier; empty when it could not be written.
QString store(const QImage& picture, const QString& documentsPath);

// A picked file kept as a photo: its identifier, or the alert's message
// saying why it was not kept (a JPEG cut short is as damaged as one that
// does not decode). The picture is read whole and released before this
// returns. Touches no record: it may run on any thread.
struct Stored
{
    QString identifier;
    QString problem;
};
Stored storeFile(const QString& file, const QString& documentsPath);

// The picture of an identifier, scaled down into `fitting` when it is larger;
// a null image when the name is not an identifier or the file cannot be read.
QImage load(const QString& documentsPath, const QString& identifier, QSize fitting,
            Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

// Scaled to fill the target and cut from its centre (a wide picture loses its
// sides, a tall one its top and bottom). A null picture gives a blank target.
QImage thumbnail(const QImage& picture, const QSize& target = QSize(40, 40));
// The thumbnail of a stored photo, read no larger than it needs.
QImage thumbnailOf(const QString& documentsPath, const QString& identifier, const QSize& target = QSize(40, 40));

} // namespace TransactionPhoto
