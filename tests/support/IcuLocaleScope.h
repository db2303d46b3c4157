#pragma once

#include <gtest/gtest.h>
#include <unicode/locid.h>

// Fixes ICU's default locale, which decides the currency pattern of the
// money text, for the life of a test and then puts the previous one back. A
// formatter takes the locale when it is made: make it after this.
class IcuLocaleScope
{
public:
    explicit IcuLocaleScope(const char* name) : m_previous(icu::Locale::getDefault()) { set(name); }
    ~IcuLocaleScope() { set(m_previous); }
    IcuLocaleScope(const IcuLocaleScope&) = delete;
    IcuLocaleScope& operator=(const IcuLocaleScope&) = delete;

    static void set(const icu::Locale& locale)
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(locale, status);
        EXPECT_TRUE(U_SUCCESS(status)) << locale.getName();
    }

private:
    icu::Locale m_previous;
};
