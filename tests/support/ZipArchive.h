#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <utility>
#include <vector>

#include <minizip/zip.h>

// A zip's entries: a name and its bytes each.
using ZipEntries = std::vector<std::pair<QByteArray, QByteArray>>;

// Writes a zip archive of `entries`, deflated as a backup's are, at `path`.
// False when any of it could not be written.
inline bool writeZip(const QString& path, const ZipEntries& entries)
{
    zipFile archive = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!archive)
        return false;
    bool written = true;
    for (const auto& [name, bytes] : entries) {
        zip_fileinfo info{};
        written &= zipOpenNewFileInZip64(archive, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
        written &= zipWriteInFileInZip(archive, bytes.constData(), unsigned(bytes.size())) == ZIP_OK;
        written &= zipCloseFileInZip(archive) == ZIP_OK;
    }
    return zipClose(archive, nullptr) == ZIP_OK && written;
}

// The bytes of such an archive.
inline QByteArray zipOf(const ZipEntries& entries)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("made.zip"));
    QFile file(path);
    return writeZip(path, entries) && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An entry of a zip written byte by byte, stored as it is. Its headers
// declare its size plainly, or, with `sizeInZip64`, as 0xffffffff deferring
// to the entry's zip64 field, which holds `zip64Size` (no field when none).
struct CraftedEntry
{
    QByteArray name;
    QByteArray bytes;
    bool sizeInZip64 = false;
    std::optional<quint64> zip64Size;
};

// The bytes of a zip archive of such entries.
inline QByteArray craftedZip(const std::vector<CraftedEntry>& entries)
{
    QByteArray zip;
    QByteArray central;
    const auto put = [](QByteArray& to, quint64 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            to.append(char(value >> (8 * i)));
    };
    for (const CraftedEntry& entry : entries) {
        const quint64 offset = quint64(zip.size());
        quint32 crc = 0xffffffffu;
        for (const char byte : entry.bytes) {
            crc ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) != 0 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
        }
        crc = ~crc;
        const quint32 size = entry.sizeInZip64 ? 0xffffffffu : quint32(entry.bytes.size());
        QByteArray extra;
        if (entry.sizeInZip64 && entry.zip64Size) {
            put(extra, 0x0001, 2);
            put(extra, 16, 2);
            put(extra, *entry.zip64Size, 8); // unpacked
            put(extra, *entry.zip64Size, 8); // stored: as many packed
        }
        // The local header: signature, version, flags, method (stored), time, date.
        put(zip, 0x04034b50, 4);
        put(zip, 45, 2);
        put(zip, 0, 2);
        put(zip, 0, 2);
        put(zip, 0, 4);
        put(zip, crc, 4);
        put(zip, size, 4);
        put(zip, size, 4);
        put(zip, quint64(entry.name.size()), 2);
        put(zip, quint64(extra.size()), 2);
        zip += entry.name + extra + entry.bytes;
        // Its central header.
        put(central, 0x02014b50, 4);
        put(central, 45, 2);
        put(central, 45, 2);
        put(central, 0, 2);
        put(central, 0, 2);
        put(central, 0, 4);
        put(central, crc, 4);
        put(central, size, 4);
        put(central, size, 4);
        put(central, quint64(entry.name.size()), 2);
        put(central, quint64(extra.size()), 2);
        put(central, 0, 2); // comment
        put(central, 0, 2); // disk
        put(central, 0, 2); // internal attributes
        put(central, 0, 4); // external attributes
        put(central, offset, 4);
        central += entry.name + extra;
    }
    const quint64 centralAt = quint64(zip.size());
    zip += central;
    put(zip, 0x06054b50, 4);
    put(zip, 0, 4);
    put(zip, entries.size(), 2);
    put(zip, entries.size(), 2);
    put(zip, quint64(central.size()), 4);
    put(zip, centralAt, 4);
    put(zip, 0, 2);
    return zip;
}
