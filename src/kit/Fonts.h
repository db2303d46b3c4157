#pragma once

#include <QFont>
#include <QString>

// Fonts by the names the screens give ("HelveticaNeue-Bold"), sized in points
// of the window (one point is one unit of a widget's frame).
class Fonts
{
public:
    // "Family-Style": the family is matched loosely (falling back to a sans
    // serif) and the style sets weight and slant. A plain family is regular.
    static QFont named(const QString& name, qreal points);
    static QFont system(qreal points) { return named(QString(), points); }
    static QFont bold(qreal points) { return named(QStringLiteral("-Bold"), points); }
};
