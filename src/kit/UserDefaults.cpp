/*
 * Keeps one shared settings object, opened by the first standard() call. useFile() writes it out
 * and drops it, so the next standard() opens the new path; a reference taken before that must not
 * be used afterwards.
 */
#include "kit/UserDefaults.h"

#include <QSettings>

namespace {

std::unique_ptr<UserDefaults>& standardInstance()
{
    static std::unique_ptr<UserDefaults> instance;
    return instance;
}

QString& filePath()
{
    static QString path;
    return path;
}

} // namespace

// Without a path, QSettings picks its place from the application's organization and name, which
// must be set before the first use.
UserDefaults::UserDefaults(const QString& path)
    : m_settings(path.isEmpty() ? std::make_unique<QSettings>()
                                : std::make_unique<QSettings>(path, QSettings::IniFormat))
{
}

// Defined here because the header only declares QSettings, and unique_ptr needs the whole type to
// delete it.
UserDefaults::~UserDefaults() = default;

UserDefaults& UserDefaults::standard()
{
    std::unique_ptr<UserDefaults>& instance = standardInstance();
    if (!instance)
        instance.reset(new UserDefaults(filePath()));
    return *instance;
}

void UserDefaults::useFile(const QString& path)
{
    if (standardInstance())
        standardInstance()->synchronize();
    standardInstance().reset();
    filePath() = path;
}

bool UserDefaults::contains(const QString& key) const
{
    return m_settings->contains(key);
}

QVariant UserDefaults::value(const QString& key, const QVariant& fallback) const
{
    return m_settings->value(key, fallback);
}

void UserDefaults::setValue(const QString& key, const QVariant& value)
{
    m_settings->setValue(key, value);
}

void UserDefaults::remove(const QString& key)
{
    m_settings->remove(key);
}

void UserDefaults::synchronize()
{
    m_settings->sync();
}
