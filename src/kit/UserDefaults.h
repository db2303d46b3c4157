#pragma once

#include <QString>
#include <QVariant>
#include <memory>

class QSettings;

// The program's small persistent values that live outside the store (the
// rating prompt's counters, the shown-once flags of the guides): a thin layer
// over QSettings. An absent key reads as the empty text, 0 or false.
class UserDefaults
{
public:
    static UserDefaults& standard();

    // Points the standard defaults at an INI file (tests use a temporary one);
    // an empty path returns to the program's own settings.
    static void useFile(const QString& path);

    bool contains(const QString& key) const;
    QVariant value(const QString& key, const QVariant& fallback = QVariant()) const;
    QString string(const QString& key) const { return value(key).toString(); }
    qint64 integer(const QString& key) const { return value(key).toLongLong(); }
    double real(const QString& key) const { return value(key).toDouble(); }
    bool boolean(const QString& key) const { return value(key).toBool(); }

    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);

    // Writes pending changes out now (they are written on exit anyway).
    void synchronize();

    ~UserDefaults();

private:
    explicit UserDefaults(const QString& path);

    std::unique_ptr<QSettings> m_settings;
};
