#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <ctime>

// The local time zone (as the TZ variable names it) for the scope's life, and
// then the one before; tests of dates run where the clocks change.
class LocalZone
{
public:
    explicit LocalZone(const char* zone) : m_previous(qgetenv("TZ")) { set(zone); }
    ~LocalZone() { set(m_previous.constData()); }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    static void set(const char* zone)
    {
        qputenv("TZ", zone);
        tzset();
    }
    QByteArray m_previous;
};

// The program's locale ("de_DE", "ar_EG") for the scope's life.
class LocalLocale
{
public:
    explicit LocalLocale(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~LocalLocale() { QLocale::setDefault(m_previous); }
    LocalLocale(const LocalLocale&) = delete;
    LocalLocale& operator=(const LocalLocale&) = delete;

private:
    QLocale m_previous;
};
