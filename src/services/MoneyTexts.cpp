/*
 * Looks an amount up by its cents and, on a miss, stores the text already in the chosen shape for
 * later calls.
 */
#include "services/MoneyTexts.h"

#include "services/MoneyFormatter.h"
#include "services/ZVNormalClass.h"

QString MoneyTexts::of(Money amount)
{
    auto text = m_texts.constFind(amount.cents());
    if (text == m_texts.constEnd()) {
        const QString painted = m_zvnc.formatterString(amount);
        text = m_texts.insert(amount.cents(), m_shape == Shape::Plain ? MoneyFormatter::plainText(painted) : painted);
    }
    return *text;
}
