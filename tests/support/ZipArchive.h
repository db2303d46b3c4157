#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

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
