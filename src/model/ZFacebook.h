/*
 * Typed access to a ZFacebook record: each getter and setter passes its Attr number to a text or
 * decimal accessor of Record, and no value is held in the class itself.
 */
#pragma once

#include "store/Record.h"

// Kept in the store for the shape of older files; no rule uses it.
class ZFacebook : public Record
{
public:
    static constexpr const char* kEntityName = "ZFacebook";
    static EntityDescription description();

    struct Attr
    {
        // Same order as the attribute list in description(), counted from 0: userName is 3.
        enum : int {
            facebookEnabled,
            userWhiteList,
            facebookAnnouncementsType,
            userName,
        };
    };

    // Declared as a Number, so it is read and written as a double, not a bool.
    double facebookEnabled() const { return decimalValue(Attr::facebookEnabled); }
    void setFacebookEnabled(double value) { setDecimalValue(Attr::facebookEnabled, value); }
    QString userWhiteList() const { return textValue(Attr::userWhiteList); }
    void setUserWhiteList(const QString& value) { setTextValue(Attr::userWhiteList, value); }
    double facebookAnnouncementsType() const { return decimalValue(Attr::facebookAnnouncementsType); }
    void setFacebookAnnouncementsType(double value) { setDecimalValue(Attr::facebookAnnouncementsType, value); }
    QString userName() const { return textValue(Attr::userName); }
    void setUserName(const QString& value) { setTextValue(Attr::userName, value); }
};
