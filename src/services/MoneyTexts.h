#pragma once

#include <QHash>
#include <QString>

#include "services/Money.h"

class ZVNormalClass;

// The money texts of one long list (a report, an export), each amount
// formatted once: such a list repeats its amounts many times over.
class MoneyTexts
{
public:
    // As painted, or plain, for a file other programs read (a CSV): the
    // same text without direction marks (MoneyFormatter::plainText).
    enum class Shape { Painted, Plain };

    explicit MoneyTexts(const ZVNormalClass& zvnc, Shape shape = Shape::Painted)
        : m_zvnc(zvnc)
        , m_shape(shape)
    {
    }

    // What ZVNormalClass::formatterString gives for `amount`, in this shape.
    QString of(Money amount);

private:
    const ZVNormalClass& m_zvnc;
    Shape m_shape;
    QHash<qint64, QString> m_texts; // by cents
};
