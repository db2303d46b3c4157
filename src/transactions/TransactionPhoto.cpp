#include "transactions/TransactionPhoto.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>

#include "kit/Palette.h"

namespace TransactionPhoto {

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

QImage load(const QString& documentsPath, const QString& identifier)
{
    const QString path = filePath(documentsPath, identifier);
    return path.isEmpty() ? QImage() : QImage(path, "JPEG");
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

} // namespace TransactionPhoto
