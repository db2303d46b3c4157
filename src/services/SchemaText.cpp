/*
 * Measures a SQLite store's schema by reading the page format directly, without a database
 * connection. A page reader is opened over the store file and its journal, which settles the page
 * size and page count that later page requests depend on. The schema's tree is then walked from
 * page 1 with a stack of page numbers, adding up the payload length that each leaf cell declares.
 * Files that do not parse give no result, and a walk that passes the allowed size stops early with
 * a value above it.
 */
#include "services/SchemaText.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

constexpr int kFileHeaderBytes = 100;
constexpr int kWalHeaderBytes = 32;
constexpr int kFrameHeaderBytes = 24;

quint32 be32(const uchar* at)
{
    return quint32(at[0]) << 24 | quint32(at[1]) << 16 | quint32(at[2]) << 8 | quint32(at[3]);
}

quint16 be16(const uchar* at)
{
    return quint16(at[0] << 8 | at[1]);
}

// The pages of a store as SQLite would read them: from the journal's last
// committed frames, else from the file.
class StorePages
{
public:
    bool open(const QString& storePath)
    {
        m_file.setFileName(storePath);
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        m_wal.setFileName(storePath + QStringLiteral("-wal"));
        if (m_wal.open(QIODevice::ReadOnly) && !readJournal(m_wal))
            m_wal.close();
        // The page size is still 0 when no journal commit was usable, and only then is the file's
        // own header consulted. Otherwise the journal's size and page count hold, as the file may
        // be behind them.
        if (m_pageSize == 0) {
            const QByteArray header = m_file.read(kFileHeaderBytes);
            if (header.size() < kFileHeaderBytes)
                return false;
            const quint32 size = be16(reinterpret_cast<const uchar*>(header.constData()) + 16);
            // The field has two bytes and cannot hold 65536, so the format writes 1 for it.
            m_pageSize = size == 1 ? 65536 : size;
            if (!validPageSize(m_pageSize))
                return false;
            m_pages = quint32(m_file.size() / m_pageSize);
        }
        const QByteArray first = page(1);
        if (first.size() < kFileHeaderBytes || !first.startsWith(QByteArrayLiteral("SQLite format 3\0")))
            return false;
        // Page 1 may come from the journal, so its header is checked against the page size already
        // chosen. The byte at offset 20 is the space reserved at the end of each page: 4096 with
        // 32 reserved leaves 4064 usable, and SQLite needs at least 480.
        const quint32 declared = be16(reinterpret_cast<const uchar*>(first.constData()) + 16);
        m_usable = int(m_pageSize) - quint8(first[20]);
        return (declared == 1 ? 65536 : declared) == m_pageSize && m_usable >= 480;
    }

    quint32 pageCount() const { return m_pages; }
    int usable() const { return m_usable; }

    // Page `number` (from 1), empty when it cannot be read.
    QByteArray page(quint32 number)
    {
        if (number == 0 || number > m_pages)
            return {};
        const auto frame = m_frames.constFind(number);
        QFile& from = frame != m_frames.cend() ? m_wal : m_file;
        // Pages count from 1, so page 3 of 4096 bytes starts at 8192 in the file. A journal offset
        // already points past the frame header.
        const qint64 at = frame != m_frames.cend() ? *frame : qint64(number - 1) * m_pageSize;
        if (!from.seek(at))
            return {};
        const QByteArray bytes = from.read(m_pageSize);
        return bytes.size() == qsizetype(m_pageSize) ? bytes : QByteArray();
    }

private:
    static bool validPageSize(quint32 size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

    // The journal's frames up to its last commit whose salts and checksums
    // hold, as SQLite recovers them; false when it has none.
    bool readJournal(QFile& wal)
    {
        const QByteArray header = wal.read(kWalHeaderBytes);
        if (header.size() < kWalHeaderBytes)
            return false;
        const auto* h = reinterpret_cast<const uchar*>(header.constData());
        const quint32 magic = be32(h);
        // The lowest bit of the magic number only tells the byte order of the checksums, so it is
        // masked out of the comparison.
        if ((magic & 0xfffffffe) != 0x377f0682 || !validPageSize(be32(h + 8)))
            return false;
        const bool bigEndian = (magic & 1) != 0;
        const quint32 pageSize = be32(h + 8);
        quint32 s0 = 0, s1 = 0;
        checksum(h, 24, bigEndian, s0, s1);
        if (s0 != be32(h + 24) || s1 != be32(h + 28))
            return false;
        // Frames wait here until a commit frame confirms them, and those after the last commit are
        // dropped. A later frame of the same page replaces the earlier one.
        QHash<quint32, qint64> pending;
        QByteArray frame(kFrameHeaderBytes + qsizetype(pageSize), Qt::Uninitialized);
        for (qint64 at = kWalHeaderBytes;; at += frame.size()) {
            if (wal.read(frame.data(), frame.size()) != frame.size())
                break;
            const auto* f = reinterpret_cast<const uchar*>(frame.constData());
            // Frames left over from an earlier use of the journal carry other salts than its
            // header, so the first mismatch ends the valid part.
            if (be32(f + 8) != be32(h + 16) || be32(f + 12) != be32(h + 20) || be32(f) == 0)
                break;
            // The sums run on from the header through every frame, so a frame's checksum also
            // covers all that came before it. They take in the first 8 bytes and the page, but not
            // the salts or the stored checksum.
            checksum(f, 8, bigEndian, s0, s1);
            checksum(f + kFrameHeaderBytes, int(pageSize), bigEndian, s0, s1);
            if (s0 != be32(f + 16) || s1 != be32(f + 20))
                break;
            pending.insert(be32(f), at + kFrameHeaderBytes);
            // This field is nonzero only in a commit frame, where it holds the store's size in
            // pages after the commit.
            if (const quint32 pagesAfterCommit = be32(f + 4); pagesAfterCommit != 0) {
                m_frames.insert(pending);
                pending.clear();
                m_pages = pagesAfterCommit;
            }
        }
        if (m_frames.isEmpty())
            return false;
        m_pageSize = pageSize;
        return true;
    }

    // Takes 8 bytes a step and ignores a shorter rest, so lengths must be multiples of 8. The sums
    // are meant to wrap around at 32 bits.
    static void checksum(const uchar* data, int length, bool bigEndian, quint32& s0, quint32& s1)
    {
        const auto word = [&](int at) {
            return bigEndian ? be32(data + at)
                             : quint32(data[at]) | quint32(data[at + 1]) << 8 | quint32(data[at + 2]) << 16
                                   | quint32(data[at + 3]) << 24;
        };
        for (int at = 0; at + 8 <= length; at += 8) {
            s0 += word(at) + s1;
            s1 += word(at + 4) + s0;
        }
    }

    QFile m_file;
    QFile m_wal;
    QHash<quint32, qint64> m_frames; // page -> offset of its newest committed copy in the journal
    quint32 m_pageSize = 0;
    quint32 m_pages = 0;
    int m_usable = 0;
};

// A SQLite variable-length integer at `at`, within `end`; false past it.
bool varint(const uchar* at, const uchar* end, quint64* value)
{
    *value = 0;
    // Each byte gives seven bits and its high bit says that another follows; a ninth byte gives
    // all eight, which makes 64 bits. The bytes 0x81 0x00 read as 128.
    for (int i = 0; i < 9; ++i) {
        if (at + i >= end)
            return false;
        if (i == 8) {
            *value = (*value << 8) | at[i];
            return true;
        }
        *value = (*value << 7) | (at[i] & 0x7f);
        if ((at[i] & 0x80) == 0)
            return true;
    }
    return true;
}

} // namespace

std::optional<qint64> SchemaText::bytesOf(const QString& storePath, qint64 mostBytes)
{
    // SQLite reads a file of no bytes, with no journal beside it, as a store
    // with nothing in it: its schema has no bytes either.
    if (QFileInfo(storePath).size() == 0 && QFileInfo(storePath + QStringLiteral("-wal")).size() == 0)
        return QFileInfo::exists(storePath) ? std::optional<qint64>(0) : std::nullopt;
    StorePages pages;
    if (!pages.open(storePath))
        return std::nullopt;
    // The schema is the table whose root is page 1. Every page of its tree
    // is read once at most, and no more of them than its bytes could fill.
    const qint64 mostPages = std::max<qint64>(64, mostBytes / 64);
    std::vector<quint32> toRead{1};
    QSet<quint32> read;
    qint64 bytes = 0;
    while (!toRead.empty()) {
        const quint32 number = toRead.back();
        toRead.pop_back();
        if (read.contains(number))
            return std::nullopt; // a loop in the tree
        read.insert(number);
        // A tree with too many pages is reported as too large even if few bytes were counted. A
        // limit of 262144 bytes allows 4096 pages, and small limits still allow 64.
        if (read.size() > mostPages)
            return mostBytes + 1;
        const QByteArray page = pages.page(number);
        if (page.isEmpty())
            return std::nullopt;
        const auto* base = reinterpret_cast<const uchar*>(page.constData());
        const uchar* end = base + pages.usable();
        // On page 1 the tree's header follows the file header, yet cell offsets still count from
        // the start of the page.
        const uchar* header = base + (number == 1 ? kFileHeaderBytes : 0);
        const bool leaf = header[0] == 0x0d;
        if (!leaf && header[0] != 0x05)
            return std::nullopt;
        const int cells = be16(header + 3);
        const uchar* pointers = header + (leaf ? 8 : 12);
        if (pointers + 2 * cells > end)
            return std::nullopt;
        // The rightmost child is stored in the page header and not in a cell, so it has to be
        // queued separately.
        if (!leaf)
            toRead.push_back(be32(header + 8));
        for (int i = 0; i < cells; ++i) {
            const uchar* cell = base + be16(pointers + 2 * i);
            if (cell < pointers || cell + 4 > end)
                return std::nullopt;
            if (!leaf) {
                toRead.push_back(be32(cell));
                continue;
            }
            quint64 payload = 0;
            if (!varint(cell, end, &payload))
                return std::nullopt;
            // The declared length includes content on overflow pages, so those need not be read.
            // Capping it at 2^40 keeps a huge value from turning negative in the conversion.
            bytes += qint64(std::min<quint64>(payload, quint64(1) << 40));
            if (bytes > mostBytes)
                return bytes;
        }
    }
    return bytes;
}
