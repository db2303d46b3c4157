/*
 * Keeps a version number as text in a stored record; it is passed through unparsed, so any
 * ordering of versions is up to the caller.
 */
#pragma once

#include "store/Record.h"

// The data version stamp that drives the data migrations.
class ApplicationDBVersion : public Record
{
public:
    static constexpr const char* kEntityName = "ApplicationDBVersion";
    static EntityDescription description();

    struct Attr
    {
        enum : int {
            versionNumber,
        };
    };

    QString versionNumber() const { return textValue(Attr::versionNumber); }
    void setVersionNumber(const QString& value) { setTextValue(Attr::versionNumber, value); }
};
