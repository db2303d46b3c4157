/*
 * Gives texts their numbers, reusing one only for an equal text of at most 32 characters that keep
 * took earlier.
 */
#include "store/KeptTexts.h"

TextRef KeptTexts::keep(const QString& text)
{
    constexpr qsizetype kShortText = 32;
    if (text.isEmpty())
        return 0;
    const bool isShort = text.size() <= kShortText;
    if (isShort) {
        auto it = m_shortTexts.constFind(text);
        if (it != m_shortTexts.constEnd())
            return *it;
    }
    const TextRef ref = next();
    // A deque grows at its end without moving its elements, so the pointers in m_places stay good.
    m_places.push_back(&m_set.emplace_back(text));
    if (isShort)
        m_shortTexts.insert(text, ref);
    return ref;
}

void KeptTexts::adopt(std::unique_ptr<std::deque<QString>> texts)
{
    for (const QString& text : *texts)
        m_places.push_back(&text);
    m_read.push_back(std::move(texts));
}
