#include "services/ArchiveEntry.h"

#include <algorithm>
#include <array>

#include "services/BackupArchive.h"

namespace {

constexpr qint64 kChunk = 1 << 16;

// The zip's checksum (CRC-32) of `length` bytes, going on from `crc`.
quint32 zipChecksum(quint32 crc, const char* data, qsizetype length)
{
    static const auto table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            entries[i] = c;
        }
        return entries;
    }();
    crc = ~crc;
    for (qsizetype i = 0; i < length; ++i)
        crc = table[(crc ^ quint8(data[i])) & 0xff] ^ (crc >> 8);
    return ~crc;
}

} // namespace

bool ArchiveEntry::readCurrent(unzFile archive)
{
    char rawName[1024] = {};
    QByteArray extra(0xffff, Qt::Uninitialized);
    info = {};
    if (unzGetCurrentFileInfo64(archive, &info, rawName, sizeof rawName - 1, extra.data(), uLong(extra.size()), nullptr, 0)
            != UNZ_OK
        || info.size_filename >= sizeof rawName)
        return false;
    name = QByteArray(rawName);
    extra.truncate(qsizetype(std::min<uLong>(info.size_file_extra, uLong(extra.size()))));
    constexpr quint64 kSeeZip64 = 0xffffffff;
    declared = info.uncompressed_size;
    sizeKnown = true;
    if (info.uncompressed_size != kSeeZip64)
        return true;
    const auto u16 = [&extra](qsizetype at) { return quint16(quint8(extra[at]) | quint8(extra[at + 1]) << 8); };
    for (qsizetype at = 0; at + 4 <= extra.size();) {
        const quint16 id = u16(at);
        const quint16 length = u16(at + 2);
        if (at + 4 + length > extra.size())
            break;
        if (id == 0x0001) {
            // The unpacked size comes first in the field when the header defers it there.
            if (length < 8)
                break;
            quint64 size = 0;
            for (int i = 7; i >= 0; --i)
                size = size << 8 | quint8(extra[at + 4 + i]);
            declared = size;
            return true;
        }
        at += 4 + length;
    }
    sizeKnown = false;
    return true;
}

bool ArchiveEntry::hasPlainName() const
{
    const QByteArray suffix(BackupArchive::kEntrySuffix);
    if (name.size() != qsizetype(info.size_filename) || name.size() <= suffix.size() || !name.endsWith(suffix))
        return false; // a NUL inside the name shortens it
    if (name.contains(".."))
        return false;
    for (const char c : name) {
        if (uchar(c) < 0x20 || c == '/' || c == '\\' || c == ':')
            return false;
    }
    return true;
}

bool ArchiveEntry::isSpecial() const
{
    constexpr uLong kMadeOnUnix = 3;
    constexpr uLong kTypeMask = 0170000;
    constexpr uLong kRegularFile = 0100000;
    const uLong mode = (info.external_fa >> 16) & kTypeMask;
    return (info.version >> 8) == kMadeOnUnix && mode != 0 && mode != kRegularFile;
}

ArchiveEntry::Copy ArchiveEntry::copyCurrent(unzFile archive,
                                             const std::function<bool(const char* data, qint64 length)>& write,
                                             const std::function<bool()>& stop) const
{
    if (!sizeKnown || unzOpenCurrentFile(archive) != UNZ_OK)
        return Copy::CannotOpen;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    qint64 left = qint64(std::min<quint64>(declared, quint64(1) << 62));
    quint32 crc = 0;
    // A stored entry's bytes are its declared size, no more. Any other is
    // asked for one more, which must not come.
    const qint64 over = info.compression_method == 0 ? 0 : 1;
    int read = 0;
    while (left + over > 0
           && (read = unzReadCurrentFile(archive, chunk.data(), unsigned(std::min<qint64>(chunk.size(), left + over))))
                  > 0) {
        const auto ended = [&](Copy why) {
            unzCloseCurrentFile(archive);
            return why;
        };
        if (read > left)
            return ended(Copy::PastItsSize);
        if (stop())
            return ended(Copy::Stopped);
        left -= read;
        crc = zipChecksum(crc, chunk.constData(), read);
        if (!write(chunk.constData(), read))
            return ended(Copy::WriteFailed);
    }
    // A damaged entry fails its read, its size or its checksum (checked here
    // too: the reader skips it for an entry it took a wrong size of).
    if (unzCloseCurrentFile(archive) != UNZ_OK || read < 0 || left != 0 || crc != quint32(info.crc))
        return Copy::Damaged;
    return Copy::Whole;
}
