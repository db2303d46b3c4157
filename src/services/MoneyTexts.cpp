#include "services/MoneyTexts.h"

#include "services/ZVNormalClass.h"

QString MoneyTexts::of(Money amount)
{
    auto text = m_texts.constFind(amount.cents());
    if (text == m_texts.constEnd())
        text = m_texts.insert(amount.cents(), m_zvnc.formatterString(amount));
    return *text;
}
