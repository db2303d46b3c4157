/*
 * Joins PDF documents held in memory by copying their objects as bytes, without decoding any
 * stream. For each source, read() follows the closing startxref to the object table, cuts the
 * bytes into objects and finds the catalogue and the page list. join() then gives each object a
 * number in the result, rewrites the references in object heads to match, and builds one new page
 * list, table and trailer. Sources are checked before the first byte goes out, so an unreadable
 * one leaves the device untouched. Documents and pieces hold views into the sources, which must
 * stay alive and unchanged until join() returns.
 */
#include "reports/PdfJoin.h"

#include <QByteArrayView>
#include <QIODevice>

#include <algorithm>
#include <optional>
#include <vector>

namespace PdfJoin {

namespace {

// The six white-space characters of PDF, the null byte among them.
bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// Tells whether a number beside this character stands alone: the 12 in "/F12" follows a letter and
// so can't begin a reference.
bool isDelimiter(char c)
{
    return isSpace(c) || c == '/' || c == '[' || c == ']' || c == '<' || c == '>' || c == '(' || c == ')';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The number at `at`, after any blanks; `at` moves past it.
std::optional<qint64> numberAt(QByteArrayView text, qsizetype& at)
{
    // On failure `at` stays wherever reading stopped, so callers give up or work on a copy of
    // their position.
    while (at < text.size() && isSpace(text[at]))
        ++at;
    if (at >= text.size() || !isDigit(text[at]))
        return std::nullopt;
    qint64 value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        // Checked before each further digit, so the value stays below about 1.1e13 and the
        // multiplication can't overflow, while the ten-digit offsets of a table still fit.
        if (value > (qint64(1) << 40))
            return std::nullopt;
        value = value * 10 + (text[at] - '0');
    }
    return value;
}

// Every "N 0 R" of `text` outside its literal strings: where its number
// begins and ends, and the number.
struct Reference
{
    // Both ends enclose the digits alone, so a new number can replace them while the " 0 R" after
    // them is copied as it stands.
    qsizetype begin;
    qsizetype end;
    qint64 number;
};

// Scans once from left to right. In "[12 0 R 7 0 R]" it finds 12 at 1 to 3 and 7 at 8 to 9; the
// zeros are read as numbers too, but no " 0 R" follows them.
std::vector<Reference> referencesIn(QByteArrayView text)
{
    std::vector<Reference> found;
    int stringDepth = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (stringDepth > 0) {
            // An escaped character is skipped, so "\)" doesn't end the string; unescaped
            // parentheses nest and must balance.
            if (c == '\\')
                ++at;
            else if (c == '(')
                ++stringDepth;
            else if (c == ')')
                --stringDepth;
            continue;
        }
        if (c == '(') {
            stringDepth = 1;
            continue;
        }
        if (!isDigit(c) || (at > 0 && !isDelimiter(text[at - 1])))
            continue;
        const qsizetype begin = at;
        qsizetype end = at;
        const std::optional<qint64> number = numberAt(text, end);
        const QByteArrayView rest = text.sliced(end);
        if (number && rest.startsWith(" 0 R") && (rest.size() == 4 || isDelimiter(rest[4])))
            found.push_back({begin, end, *number});
        // Goes on behind the digits just read, since the loop adds one. At least one digit was
        // read, so the scan moves forward each time.
        at = end - 1;
    }
    return found;
}

// An object of a document: its bytes from "N 0 obj" to the next object.
struct Object
{
    qint64 number = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
};

// A document read as Qt's writer writes it.
struct Document
{
    // A view of the caller's bytes, not a copy.
    QByteArrayView bytes;
    std::vector<Object> objects; // by where they stand
    qsizetype firstObject = 0;
    qint64 catalogue = 0;
    qint64 information = 0; // 0: none
    qint64 pageList = 0;
    std::vector<qint64> pages;

    // A plain search through the list is enough, as read() looks up just the catalogue and the
    // page list with it.
    const Object* object(qint64 number) const
    {
        auto found = std::find_if(objects.begin(), objects.end(), [&](const Object& o) { return o.number == number; });
        return found == objects.end() ? nullptr : &*found;
    }

    // An object's bytes up to its stream, if it has one: what holds its references.
    QByteArrayView head(const Object& o) const
    {
        const QByteArrayView whole = bytes.sliced(o.begin, o.end - o.begin);
        for (qsizetype at = whole.indexOf("stream"); at > 0; at = whole.indexOf("stream", at + 6)) {
            const qsizetype after = at + 6;
            // The keyword counts only with a line end behind it and no 'd' before it, which rules
            // out "endstream". Stopping here keeps stream data from being searched for references,
            // where chance bytes could look like one and be changed.
            if (whole[at - 1] != 'd' && after < whole.size() && (whole[after] == '\n' || whole[after] == '\r'))
                return whole.first(at);
        }
        return whole;
    }

    // The reference that follows `key` in object `number`'s head, or 0.
    qint64 referenceAfter(qint64 number, QByteArrayView key) const
    {
        const Object* o = object(number);
        if (!o)
            return 0;
        const QByteArrayView text = head(*o);
        const qsizetype at = text.indexOf(key);
        if (at < 0)
            return 0;
        const std::vector<Reference> found = referencesIn(text.sliced(at + key.size()));
        // The reference must begin within two characters of the key: after "/Pages" in "/Pages 2 0
        // R" it begins at 1. One further on belongs to some other entry and counts as none.
        return found.empty() || found.front().begin > 2 ? 0 : found.front().number;
    }
};

std::optional<Document> read(const QByteArray& bytes)
{
    Document document;
    document.bytes = bytes;
    const QByteArrayView text = document.bytes;

    // The last occurrence is taken because the pointer to the table stands at the end of the
    // document.
    qsizetype at = text.lastIndexOf("startxref");
    if (at < 0)
        return std::nullopt;
    at += 9;
    const std::optional<qint64> tableAt = numberAt(text, at);
    if (!tableAt || *tableAt >= text.size() || !text.sliced(*tableAt).startsWith("xref"))
        return std::nullopt;

    // The table: runs of "first count", each of `count` lines "offset generation n|f".
    at = *tableAt + 4;
    for (;;) {
        while (at < text.size() && isSpace(text[at]))
            ++at;
        if (text.sliced(at).startsWith("trailer"))
            break;
        const std::optional<qint64> first = numberAt(text, at);
        const std::optional<qint64> count = numberAt(text, at);
        if (!first || !count)
            return std::nullopt;
        for (qint64 i = 0; i < *count; ++i) {
            const std::optional<qint64> offset = numberAt(text, at);
            const std::optional<qint64> generation = numberAt(text, at);
            while (at < text.size() && isSpace(text[at]))
                ++at;
            if (!offset || !generation || at >= text.size())
                return std::nullopt;
            // The step past the letter happens for free entries too, so the next entry is read
            // from the right place. Free entries have no object behind them.
            if (text[at++] != 'n')
                continue;
            // Objects must lie before the table, because its start closes the last of them below.
            if (*offset >= *tableAt)
                return std::nullopt;
            // The end is unknown until the objects are sorted by position.
            document.objects.push_back({*first + i, qsizetype(*offset), 0});
        }
    }
    if (document.objects.empty())
        return std::nullopt;

    // Table order is by number, not by place. Once sorted by place, each object ends where the
    // next begins, and the last one ends at the table.
    std::sort(document.objects.begin(), document.objects.end(),
              [](const Object& a, const Object& b) { return a.begin < b.begin; });
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        Object& o = document.objects[i];
        o.end = i + 1 < document.objects.size() ? document.objects[i + 1].begin : qsizetype(*tableAt);
        if (o.end <= o.begin)
            return std::nullopt; // two objects in one place
        qsizetype numberEnd = o.begin;
        // Makes sure that the table's offset leads to the object it names, with generation 0, the
        // only one that the reference search knows.
        if (numberAt(text, numberEnd) != o.number || !text.sliced(numberEnd).startsWith(" 0 obj"))
            return std::nullopt;
    }
    // What stands before this is the file header, which join() copies from the first document.
    document.firstObject = document.objects.front().begin;

    const QByteArrayView trailer = text.sliced(at);
    const std::vector<Reference> trailerReferences = referencesIn(trailer);
    for (const Reference& r : trailerReferences) {
        // The trailer's references are told apart by the key right before them, so their order
        // doesn't matter.
        const QByteArrayView before = trailer.first(r.begin).trimmed();
        if (before.endsWith("/Root"))
            document.catalogue = r.number;
        else if (before.endsWith("/Info"))
            document.information = r.number;
    }
    document.pageList = document.referenceAfter(document.catalogue, "/Pages");
    const Object* list = document.object(document.pageList);
    // Also catches a missing catalogue: its number stays 0, the lookup gives 0, and no such object
    // is found.
    if (!list)
        return std::nullopt;
    const QByteArrayView listHead = document.head(*list);
    const qsizetype kids = listHead.indexOf("/Kids");
    const qsizetype kidsEnd = kids < 0 ? -1 : listHead.indexOf("]", kids);
    if (kidsEnd < 0)
        return std::nullopt;
    // Reads the list as flat: each reference between "/Kids" and the first "]" is taken as a page,
    // in reading order.
    for (const Reference& r : referencesIn(listHead.sliced(kids, kidsEnd - kids)))
        document.pages.push_back(r.number);
    return document;
}

// A subset font's name begins with six capitals of its own; the documents'
// fonts were named apart from one another only inside each document.
QByteArray fontTag(qint64 number)
{
    // Writes the number in base 26 with the lowest digit first: 30 gives E (30 % 26 = 4), then B
    // (30 / 26 = 1), then four times A, "EBAAAA". Different numbers give different tags up to 26
    // to the sixth power, about 309 million.
    QByteArray tag(6, 'A');
    for (char& c : tag) {
        c = char('A' + number % 26);
        number /= 26;
    }
    return tag;
}

// An object as it goes into the joined document: its head made anew, the rest as it stood.
struct Piece
{
    QByteArray head;
    // A view into the source document, so large streams aren't copied before they are written.
    QByteArrayView rest;
};

using Numbers = std::vector<qint64>; // a document's numbers in the join, 0 for none

// With 12 as the new number and 9 mapped to 14, "7 0 obj << /Font 9 0 R >>" becomes "12 0 obj <<
// /Font 14 0 R >>". The text between references is copied unchanged.
std::optional<QByteArray> renumbered(QByteArrayView head, qint64 number, const Numbers& numbers)
{
    qsizetype at = 0;
    numberAt(head, at); // the object's own number
    QByteArray made = QByteArray::number(number);
    qsizetype copied = at;
    for (const Reference& r : referencesIn(head.sliced(at))) {
        const qsizetype begin = at + r.begin;
        // A reference to an object without a number in the join would point at nothing or at a
        // stranger, so the whole document is refused.
        if (r.number < 0 || std::size_t(r.number) >= numbers.size() || numbers[std::size_t(r.number)] == 0)
            return std::nullopt;
        made += head.sliced(copied, begin - copied);
        made += QByteArray::number(numbers[std::size_t(r.number)]);
        copied = at + r.end;
    }
    made += head.sliced(copied);

    const qsizetype name = made.indexOf("/FontName /");
    if (name >= 0) {
        const qsizetype tag = name + 11;
        // Only a name with six capitals and a plus sign is retagged; a font embedded without a tag
        // keeps its name. The new tag has the same length and comes from the object's new number,
        // which no other object in the join shares.
        if (made.size() > tag + 6 && made.at(tag + 6) == '+'
            && std::all_of(made.begin() + tag, made.begin() + tag + 6, [](char c) { return c >= 'A' && c <= 'Z'; }))
            made.replace(tag, 6, fontTag(number));
    }
    return made;
}

// Writes to a device in pieces of a megabyte or more, counting what it has
// taken: a joined document is thousands of small heads between streams.
class Output
{
public:
    explicit Output(QIODevice& out) : m_out(out) {}

    qint64 written() const { return m_written; }

    bool add(QByteArrayView bytes)
    {
        m_pending += bytes;
        // Counts bytes still pending as well, so written() gives the position of the next byte in
        // the result, which the object table needs.
        m_written += bytes.size();
        return m_pending.size() < kPiece || flush();
    }

    bool flush()
    {
        const bool taken = writeWhole(m_out, m_pending);
        m_pending.resize(0); // keeps its room for the next piece
        return taken;
    }

private:
    static constexpr qsizetype kPiece = 1 << 20;
    QIODevice& m_out;
    QByteArray m_pending;
    qint64 m_written = 0;
};

} // namespace

bool writeWhole(QIODevice& out, QByteArrayView bytes)
{
    // A file near its size limit takes what fits and says why only when
    // asked for more.
    while (!bytes.isEmpty()) {
        const qint64 taken = out.write(bytes.data(), bytes.size());
        // Taking nothing counts as failure too, otherwise the loop would never end. After a
        // partial write, say 60 of 100 bytes, the next round offers the remaining 40.
        if (taken <= 0)
            return false;
        bytes = bytes.sliced(taken);
    }
    return true;
}

Joined join(const QList<QByteArray>& sources, const QList<PageOf>& order, QIODevice& out)
{
    std::vector<Document> documents;
    for (const QByteArray& source : sources) {
        std::optional<Document> document = read(source);
        if (!document)
            return Joined::Unreadable;
        documents.push_back(std::move(*document));
    }
    if (documents.empty())
        return Joined::Unreadable;

    // 1 the catalogue, 2 the page list, 3 the information, then every other
    // object, document after document.
    constexpr qint64 kCatalogue = 1;
    constexpr qint64 kPageList = 2;
    const bool informed = documents.front().information != 0;
    const qint64 information = informed ? 3 : 0;
    // With an information object, a first document of five objects has its other two numbered 4
    // and 5, and the second document's begin at 6.
    qint64 next = informed ? 4 : 3;
    std::vector<Numbers> numbers;
    for (const Document& document : documents) {
        qint64 highest = 0;
        for (const Object& o : document.objects)
            highest = std::max(highest, o.number);
        // Indexed by the old number, hence one longer than the highest; gaps stay 0 and mark
        // numbers that no object has.
        Numbers n(std::size_t(highest) + 1, 0);
        for (const Object& o : document.objects) {
            if (o.number != document.catalogue && o.number != document.pageList && o.number != document.information)
                n[std::size_t(o.number)] = next++;
        }
        n[std::size_t(document.catalogue)] = kCatalogue;
        // Each document's own page list maps to the single new one, so the references its pages
        // hold to their parent lead there without further work.
        n[std::size_t(document.pageList)] = kPageList;
        if (document.information != 0)
            n[std::size_t(document.information)] = information;
        numbers.push_back(std::move(n));
    }

    std::vector<Piece> pieces(std::size_t(next - 1)); // by number, from 1
    for (std::size_t d = 0; d < documents.size(); ++d) {
        const Document& document = documents[d];
        for (const Object& o : document.objects) {
            const bool first = d == 0;
            // The page lists are replaced by the one built below, and later documents' catalogues
            // and information are dropped because the first document's hold those numbers.
            if (o.number == document.pageList
                || (!first && (o.number == document.catalogue || o.number == document.information)))
                continue;
            const qint64 number = numbers[d][std::size_t(o.number)];
            const QByteArrayView head = document.head(o);
            const std::optional<QByteArray> made = renumbered(head, number, numbers[d]);
            if (!made)
                return Joined::Unreadable;
            pieces[std::size_t(number - 1)] = {*made, document.bytes.sliced(o.begin + head.size(), o.end - o.begin - head.size())};
        }
    }

    QByteArray list = QByteArray::number(kPageList) + " 0 obj\n<<\n/Type /Pages\n/Kids \n[\n";
    for (const PageOf& page : order) {
        if (page.document < 0 || std::size_t(page.document) >= documents.size() || page.page < 0
            || std::size_t(page.page) >= documents[std::size_t(page.document)].pages.size())
            return Joined::Unreadable;
        // `order` counts pages within a document; this turns the position into the page's old
        // object number, and the map then gives the new one.
        const qint64 old = documents[std::size_t(page.document)].pages[std::size_t(page.page)];
        const Numbers& n = numbers[std::size_t(page.document)];
        if (std::size_t(old) >= n.size() || n[std::size_t(old)] == 0)
            return Joined::Unreadable;
        list += QByteArray::number(n[std::size_t(old)]) + " 0 R\n";
    }
    list += "]\n/Count " + QByteArray::number(order.size()) + "\n/ProcSet [/PDF /Text /ImageB /ImageC]\n>>\nendobj\n";
    pieces[kPageList - 1] = {list, {}};
    // If a source lists object 5 twice, it may be given 8 and then 9; the map keeps 9, both copies
    // land in that slot, and slot 8 stays empty.
    if (std::any_of(pieces.begin(), pieces.end(), [](const Piece& piece) { return piece.head.isEmpty(); }))
        return Joined::Unreadable; // a number given twice

    Output output(out);
    std::vector<qint64> offsets;
    // Offsets count from the first byte written here, so they hold only if the device stands at
    // the start of the document.
    if (!output.add(documents.front().bytes.first(documents.front().firstObject)))
        return Joined::NotWritten;
    for (const Piece& piece : pieces) {
        // Taken before the piece is added, as the table must give the place where the object
        // begins.
        offsets.push_back(output.written());
        if (!output.add(piece.head) || !output.add(piece.rest))
            return Joined::NotWritten;
    }

    const qint64 tableAt = output.written();
    // One entry more than there are objects, since the table opens with the free entry for number
    // 0.
    QByteArray table = "xref\n0 " + QByteArray::number(qint64(offsets.size()) + 1) + "\n0000000000 65535 f \n";
    // Each entry is exactly 20 bytes, as PDF readers find an entry by its position: offset 1234
    // becomes "0000001234 00000 n" with a space and a line end.
    for (const qint64 offset : offsets)
        table += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    table += "trailer\n<<\n/Size " + QByteArray::number(qint64(offsets.size()) + 1) + "\n";
    if (informed)
        table += "/Info " + QByteArray::number(information) + " 0 R\n";
    table += "/Root " + QByteArray::number(kCatalogue) + " 0 R\n>>\nstartxref\n" + QByteArray::number(tableAt) + "\n%%EOF\n";
    // The final flush is needed because add() holds back anything under a megabyte, which can be
    // the whole of a small document.
    return output.add(table) && output.flush() ? Joined::Whole : Joined::NotWritten;
}

} // namespace PdfJoin
