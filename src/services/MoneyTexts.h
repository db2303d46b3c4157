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
    explicit MoneyTexts(const ZVNormalClass& zvnc) : m_zvnc(zvnc) {}

    // What ZVNormalClass::formatterString gives for `amount`.
    QString of(Money amount);

private:
    const ZVNormalClass& m_zvnc;
    QHash<qint64, QString> m_texts; // by cents
};
