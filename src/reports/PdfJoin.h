#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

class QIODevice;

// Puts the pages of several PDF documents, each whole as Qt's PDF writer
// writes it (one table of objects, one flat page list), into one document.
// Every object of every document is kept and numbered anew, except their
// catalogues, page lists and information: the first document's catalogue and
// information stand for all, and one page list names the pages in the order
// given. Fonts stay each document's own, under names apart.
namespace PdfJoin {

struct PageOf
{
    int document = 0;
    int page = 0; // in that document's order
};

enum class Joined {
    Whole,
    Unreadable, // a document cannot be read that way, or `order` names a page none has: nothing written
    NotWritten, // `out` would not take it all: its error says why
};

// Writes the joined document to `out`.
Joined join(const QList<QByteArray>& documents, const QList<PageOf>& order, QIODevice& out);

// Writes all of `bytes`, over as many writes as `out` needs; false when one
// fails, with `out`'s error saying why.
bool writeWhole(QIODevice& out, QByteArrayView bytes);

} // namespace PdfJoin
