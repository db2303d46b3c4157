#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// A fresh folder as the system's temporary folder (QDir::tempPath()) while
// this lives, so that a test can see what the program leaves there.
class SystemTempFolder
{
public:
    SystemTempFolder()
        : m_before(qgetenv("TMPDIR"))
        , m_hadBefore(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(m_folder.path()));
    }
    ~SystemTempFolder()
    {
        if (m_hadBefore)
            qputenv("TMPDIR", m_before);
        else
            qunsetenv("TMPDIR");
    }
    SystemTempFolder(const SystemTempFolder&) = delete;
    SystemTempFolder& operator=(const SystemTempFolder&) = delete;

    QString path() const { return m_folder.path(); }
    QStringList entries() const { return QDir(path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

private:
    QTemporaryDir m_folder;
    QByteArray m_before;
    bool m_hadBefore;
};
