#include "reports/ReportArt.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QPainter>
#include <QtMath>
#include <QPainterPath>
#include <QSizeF>

#include <algorithm>

namespace ReportArt {

namespace {

const QString kCleared = QStringLiteral("pdf_cleared.png");
const QString kUncleared = QStringLiteral("pdf_uncleared.png");

// Both marks share one ring so a cleared and an uncleared row line up.
QRectF ringIn(const QRectF& rect)
{
    const qreal side = qMin(rect.width(), rect.height()) * 0.72;
    QRectF ring(0, 0, side, side);
    ring.moveCenter(rect.center());
    return ring;
}

void paintCleared(QPainter& painter, const QRectF& rect)
{
    const QRectF ring = ringIn(rect);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(76, 153, 76));
    painter.drawEllipse(ring);

    const qreal s = ring.width();
    QPainterPath tick;
    tick.moveTo(ring.left() + s * 0.27, ring.top() + s * 0.52);
    tick.lineTo(ring.left() + s * 0.44, ring.top() + s * 0.69);
    tick.lineTo(ring.left() + s * 0.74, ring.top() + s * 0.33);
    QPen pen(Qt::white, qMax(1.0, s * 0.12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

void paintUncleared(QPainter& painter, const QRectF& rect)
{
    const QRectF ring = ringIn(rect);
    const qreal width = qMax(1.0, ring.width() * 0.1);
    painter.setPen(QPen(QColor(160, 160, 160), width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring.adjusted(width / 2, width / 2, -width / 2, -width / 2));
}

} // namespace

bool provides(const QString& name)
{
    return name == kCleared || name == kUncleared;
}

QImage image(const QString& name, const QSizeF& size)
{
    if (!provides(name))
        return QImage();
    // A report marks every one of thousands of rows: each mark is drawn once
    // per size as a picture, which the PDF then stores once and refers to.
    // A report uses a size or two, so a short list finds it fastest.
    struct Mark
    {
        QString name;
        QSizeF size;
        QImage image;
    };
    static QMutex lock; // two reports may be drawn at once
    static QList<Mark> drawn;
    const QMutexLocker locked(&lock);
    auto found = std::find_if(drawn.cbegin(), drawn.cend(),
                              [&](const Mark& mark) { return mark.size == size && mark.name == name; });
    if (found != drawn.cend())
        return found->image;
    constexpr qreal kScale = 4; // sharp when printed or zoomed
    QImage picture(qCeil(size.width() * kScale), qCeil(size.height() * kScale), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter mark(&picture);
    mark.setRenderHint(QPainter::Antialiasing);
    mark.scale(kScale, kScale);
    const QRectF box(QPointF(0, 0), size);
    if (name == kCleared)
        paintCleared(mark, box);
    else
        paintUncleared(mark, box);
    mark.end();
    drawn.append({name, size, picture});
    return picture;
}

} // namespace ReportArt
