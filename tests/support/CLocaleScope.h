#pragma once

#include <QLocale>

// The C locale for the scope's life, whose short date is long ("5 Mar 2015").
struct CLocaleScope
{
    CLocaleScope() { QLocale::setDefault(QLocale::c()); }
    ~CLocaleScope() { QLocale::setDefault(usual); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;
    const QLocale usual;
};
