#pragma once

#include <QByteArray>

// Gives `text` room for `capacity` bytes before it is written from start to
// end. A text of many megabytes (a whole ledger exported) is also asked for
// in the system's large pages where it has them: written page after page, it
// then takes a few hundred page faults instead of tens of thousands, and
// those faults cost more than writing the text itself.
void reserveLargeText(QByteArray& text, qsizetype capacity);
