#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>

#include <minizip/unzip.h>

// One entry of a backup archive as the archive declares it, and its bytes
// copied out within that declaration: whatever reads an uploaded archive
// (the restore, the confirmation's date line) trusts nothing of an entry
// before it is checked here.
struct ArchiveEntry
{
    unz_file_info64 info{};
    QByteArray name;
    // The size the entry declares unpacked, read as the archive writes it.
    // The zip reader in use does not follow a size of 0xffffffff to its
    // 64-bit value in the entry's zip64 field, so that is read here; an entry
    // that declares such a size without the field has no size to trust.
    quint64 declared = 0;
    bool sizeKnown = false;

    // The header of the archive's current entry; false when it cannot be read.
    bool readCurrent(unzFile archive);
    // A name that can only name a file directly in the folder it unpacks to.
    bool hasPlainName() const;
    // A link or a folder by the Unix mode its maker recorded.
    bool isSpecial() const;
    bool isEncrypted() const { return (info.flag & 1) != 0; }
    // Its size is kept in a zip64 field, which the reader in use takes the
    // 32-bit fields' 0xffffffff for when it reads, reading past the entry.
    bool keepsSizeInZip64() const { return info.uncompressed_size == 0xffffffff || info.compressed_size == 0xffffffff; }

    enum class Copy { Whole, CannotOpen, PastItsSize, Damaged, Stopped, WriteFailed };
    // Copies the bytes of the current entry to `write`, never one past its
    // declared size (the reader, which may have taken a wrong size of it, is
    // asked for none), its checksum checked; `stop` is asked between pieces.
    Copy copyCurrent(unzFile archive, const std::function<bool(const char* data, qint64 length)>& write,
                     const std::function<bool()>& stop) const;
};
