#include "transactions/TransactionPhoto.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QUuid>

#include <mutex>

#include "kit/Palette.h"

namespace TransactionPhoto {

// Qt refuses to decode a picture above its allocation limit (128 MB by
// default, less than a 48-megapixel photo needs): the limit is raised for the
// process, for the largest picture at 8 bytes a pixel (16-bit channels), the
// first time a photo is read. It is never lowered again: pictures are read on
// worker threads while the window reads others, and Qt keeps the limit in one
// variable for all of them. A photo's own size is checked before it is read.
void allowLargestPictures()
{
    static std::once_flag raised;
    std::call_once(raised, [] {
        constexpr int needed = int(kLargestPicture * 8 / (1024 * 1024)) + 1;
        const int before = QImageReader::allocationLimit();
        if (before != 0 && before < needed)
            QImageReader::setAllocationLimit(needed);
    });
}

namespace {

QString problemOf(const QImageReader& reader)
{
    switch (reader.error()) {
    case QImageReader::FileNotFoundError:
        return QStringLiteral("the file could not be found");
    case QImageReader::DeviceError:
        return QStringLiteral("the file could not be opened");
    case QImageReader::UnsupportedFormatError:
        return QStringLiteral("the file is not a picture");
    case QImageReader::InvalidDataError:
        return QStringLiteral("the picture in the file is damaged");
    case QImageReader::UnknownError:
        break;
    }
    return QStringLiteral("the picture could not be read");
}

} // namespace

QString newIdentifier()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

bool isIdentifier(const QString& name)
{
    // 8-4-4-4-12 upper-case hexadecimal digits. Checked by hand: a shared
    // pattern object would be matched from the photo writer's threads too.
    if (name.size() != 36)
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? c != u'-' : !((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

QString filePath(const QString& documentsPath, const QString& identifier)
{
    if (!isIdentifier(identifier))
        return QString();
    return QStringLiteral("%1/%2.jpg").arg(documentsPath, identifier);
}

namespace {

Read readWith(QImageReader& reader, QSize fitting, Qt::AspectRatioMode mode)
{
    allowLargestPictures();
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kLargestPicture)
        return {QImage(), QStringLiteral("it has more than %1 megapixels").arg(kLargestPicture / 1'000'000)};
    if (fitting.isValid() && size.isValid()) {
        const QSize scaled = size.scaled(fitting, mode);
        if (scaled.width() < size.width() && scaled.height() < size.height())
            reader.setScaledSize(scaled);
    }
    QImage picture = reader.read();
    if (picture.isNull())
        return {QImage(), problemOf(reader)};
    return {std::move(picture), QString()};
}

// Whether a JPEG runs to its end-of-image marker. A file cut short decodes
// without an error (the decoder fills the rows it lacks with grey), so the
// cut is found here: the segments are walked from the start, through the
// compressed data of each scan, to the end marker.
bool jpegRunsToItsEnd(QByteArrayView data)
{
    const qsizetype size = data.size();
    const auto at = [data](qsizetype i) { return uchar(data[i]); };
    qsizetype i = 2; // after the start-of-image marker
    for (;;) {
        // A marker: 0xFF, perhaps more 0xFF filling, then its code.
        if (i >= size || at(i) != 0xFF)
            return false;
        while (i < size && at(i) == 0xFF)
            ++i;
        if (i >= size)
            return false;
        const uchar code = at(i++);
        if (code == 0xD9)
            return true;
        if (code == 0x01 || (code >= 0xD0 && code <= 0xD7))
            continue; // markers without a segment
        if (i + 2 > size)
            return false;
        const qsizetype length = (qsizetype(at(i)) << 8) | at(i + 1);
        if (length < 2)
            return false;
        i += length;
        if (code != 0xDA)
            continue;
        // A scan's compressed data ends at the first 0xFF that is neither
        // a stuffed 0xFF00 nor a restart marker.
        for (;;) {
            i = data.indexOf(char(0xFF), i);
            if (i < 0 || i + 1 >= size)
                return false;
            const uchar next = at(i + 1);
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
                i += 2;
            else
                break;
        }
    }
}

bool isJpeg(QByteArrayView data)
{
    return data.size() >= 2 && uchar(data[0]) == 0xFF && uchar(data[1]) == 0xD8;
}

} // namespace

Read read(const QString& file, QSize fitting, Qt::AspectRatioMode mode)
{
    QImageReader reader(file);
    return readWith(reader, fitting, mode);
}

QString store(const QImage& picture, const QString& documentsPath)
{
    if (picture.isNull())
        return QString();
    const QString identifier = newIdentifier();
    QSaveFile file(filePath(documentsPath, identifier));
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "JPEG", 100) || !file.commit()) {
        qWarning("The photo could not be written: %s", qUtf8Printable(file.errorString()));
        return QString();
    }
    return identifier;
}

Stored storeFile(const QString& file, const QString& documentsPath)
{
    const auto notRead = [](const QString& problem) {
        return Stored{QString(), QStringLiteral("The photo could not be read: %1.").arg(problem)};
    };
    // The file's bytes are read once (mapped where the file allows it), so
    // the check for a cut and the decoding see the same picture.
    QFile picked(file);
    if (!picked.open(QIODevice::ReadOnly))
        return notRead(picked.exists() ? QStringLiteral("the file could not be opened")
                                       : QStringLiteral("the file could not be found"));
    QByteArray bytes;
    if (uchar* mapped = picked.size() > 0 ? picked.map(0, picked.size()) : nullptr)
        bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), picked.size());
    else
        bytes = picked.readAll();
    if (isJpeg(bytes) && !jpegRunsToItsEnd(bytes))
        return notRead(QStringLiteral("the picture in the file is damaged"));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const Read read = readWith(reader, QSize(), Qt::KeepAspectRatio);
    if (read.picture.isNull())
        return notRead(read.problem);
    const QString identifier = store(read.picture, documentsPath);
    if (identifier.isEmpty())
        return {QString(), QStringLiteral("The photo could not be saved.")};
    return {identifier, QString()};
}

QImage load(const QString& documentsPath, const QString& identifier, QSize fitting, Qt::AspectRatioMode mode)
{
    const QString path = filePath(documentsPath, identifier);
    return path.isEmpty() ? QImage() : read(path, fitting, mode).picture;
}

QImage thumbnail(const QImage& picture, const QSize& target)
{
    QImage result(target, QImage::Format_RGB32);
    result.fill(Palette::surface);
    if (picture.isNull())
        return result;
    if (picture.size() == target)
        return picture.convertToFormat(QImage::Format_RGB32);
    const qreal widthFactor = qreal(target.width()) / picture.width();
    const qreal heightFactor = qreal(target.height()) / picture.height();
    const qreal scale = std::max(widthFactor, heightFactor);
    const QSizeF drawn(picture.width() * scale, picture.height() * scale);
    QPointF origin(0, 0);
    if (widthFactor > heightFactor)
        origin.setY((target.height() - drawn.height()) * 0.5);
    else if (heightFactor > widthFactor)
        origin.setX((target.width() - drawn.width()) * 0.5);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(origin, drawn), picture);
    return result;
}

QImage thumbnailOf(const QString& documentsPath, const QString& identifier, const QSize& target)
{
    // Read at a few times the target, so the scaling above still has pixels
    // to smooth.
    return thumbnail(load(documentsPath, identifier, target * 4, Qt::KeepAspectRatioByExpanding), target);
}

} // namespace TransactionPhoto
