#include "transactions/TransactionPhoto.h"

#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>

#include "kit/Palette.h"

namespace TransactionPhoto {

namespace {

// Qt refuses to decode a picture above its allocation limit (128 MB by
// default, less than a 48-megapixel photo needs): the limit is raised around
// one read, for the largest picture at 8 bytes a pixel (16-bit channels).
class RaisedAllocationLimit
{
public:
    RaisedAllocationLimit()
        : m_before(QImageReader::allocationLimit())
    {
        constexpr int needed = int(kLargestPicture * 8 / (1024 * 1024)) + 1;
        if (m_before != 0 && m_before < needed)
            QImageReader::setAllocationLimit(needed);
    }
    ~RaisedAllocationLimit() { QImageReader::setAllocationLimit(m_before); }
    RaisedAllocationLimit(const RaisedAllocationLimit&) = delete;
    RaisedAllocationLimit& operator=(const RaisedAllocationLimit&) = delete;

private:
    int m_before;
};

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
    static const QRegularExpression pattern(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    return pattern.match(name).hasMatch();
}

QString filePath(const QString& documentsPath, const QString& identifier)
{
    if (!isIdentifier(identifier))
        return QString();
    return QStringLiteral("%1/%2.jpg").arg(documentsPath, identifier);
}

Read read(const QString& file, QSize fitting, Qt::AspectRatioMode mode)
{
    QImageReader reader(file);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kLargestPicture)
        return {QImage(), QStringLiteral("it has more than %1 megapixels").arg(kLargestPicture / 1'000'000)};
    if (fitting.isValid() && size.isValid()) {
        const QSize scaled = size.scaled(fitting, mode);
        if (scaled.width() < size.width() && scaled.height() < size.height())
            reader.setScaledSize(scaled);
    }
    const RaisedAllocationLimit raised;
    QImage picture = reader.read();
    if (picture.isNull())
        return {QImage(), problemOf(reader)};
    return {std::move(picture), QString()};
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
    const Read picked = read(file);
    if (picked.picture.isNull())
        return {QString(), QStringLiteral("The photo could not be read: %1.").arg(picked.problem)};
    const QString identifier = store(picked.picture, documentsPath);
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
