#pragma once

#include <QString>

// A use of the documents folder's scratch folder (".backup-scratch"), where
// archive builds, restores and an upload waiting for its restore keep their
// working files. The first use makes the folder, the user's alone (mode
// 0700); when the last one ends, the
// folder goes with whatever it holds, so it never stays behind. Uses may
// begin and end on any thread.
class ScratchFolder
{
public:
    explicit ScratchFolder(const QString& documentsFolder);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder's name in the documents folder: never part of an archive,
    // which takes files only.
    static constexpr const char* kFolderName = ".backup-scratch";
    // The scratch folder of a documents folder.
    static QString pathIn(const QString& documentsFolder);

    // The folder could be made.
    bool isReady() const { return m_ready; }
    QString path() const { return m_path; }
    QString filePath(const QString& name) const;

    // At launch, before anything uses it: removes what a program that died
    // while using it left.
    static void removeLeftover(const QString& documentsFolder);

private:
    QString m_path;
    bool m_ready = false;
};
