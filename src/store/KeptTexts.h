#pragma once

#include <QHash>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

#include "store/ObjectModel.h"

// The texts that records hold, kept for the life of their context and never
// changed, so that a record holds a 4-byte TextRef instead of a string and a
// saved state is a plain copy. References count the texts in the order they
// were kept, from 1; 0 is no text.
class KeptTexts
{
public:
    const QString& at(TextRef ref) const { return *m_places[ref]; }
    // The reference that the next text kept gets.
    TextRef next() const { return TextRef(m_places.size()); }
    // A text set on a record; 0 for an empty one. A short text set again and
    // again is kept once.
    TextRef keep(const QString& text);
    // Keeps `texts` (read from the file) where they are, at the references
    // from next() on, in their order.
    void adopt(std::unique_ptr<std::deque<QString>> texts);

private:
    std::vector<std::unique_ptr<std::deque<QString>>> m_read;
    std::deque<QString> m_set; // kept one by one
    std::vector<const QString*> m_places{nullptr}; // by reference
    QHash<QString, TextRef> m_shortTexts; // among those kept one by one
};
