#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The photo of a transaction: a JPEG file in the documents folder named by a
// generated identifier; the transaction keeps only the identifier.
namespace TransactionPhoto {

// A new identifier: a universally unique identifier in its 36-character
// upper-case form.
QString newIdentifier();
// Only a generated identifier names a file: a name read from the store that
// is anything else (a path, "..", an empty text) is never used as a file name.
bool isIdentifier(const QString& name);

// "<documents>/<identifier>.jpg"; empty for a name that is not an identifier.
QString filePath(const QString& documentsPath, const QString& identifier);

// Writes the picture as a JPEG of the highest quality under a new identifier,
// atomically, and answers the identifier; empty when it could not be written.
QString store(const QImage& picture, const QString& documentsPath);

// The picture of an identifier; a null image when the name is not an
// identifier or the file cannot be read.
QImage load(const QString& documentsPath, const QString& identifier);

// Scaled to fill the target and cut from its centre (a wide picture loses its
// sides, a tall one its top and bottom). A null picture gives a blank target.
QImage thumbnail(const QImage& picture, const QSize& target = QSize(40, 40));

} // namespace TransactionPhoto
