/*
 * Typed access to a ZTwitter record. The getters and setters keep no state; they pass an Attr
 * number to Record, using the text accessors for Text attributes and the decimal ones for Number
 * attributes.
 */
#pragma once

#include "store/Record.h"

// Kept in the store for the shape of older files; no rule uses it.
class ZTwitter : public Record
{
public:
    static constexpr const char* kEntityName = "ZTwitter";
    static EntityDescription description();

    struct Attr
    {
        // Counted from 0 in the order of description(), so twitterAnnouncementsType is 8. The
        // numbers belong to this entity alone: userWhiteList is 6 here but 1 in ZFacebook, so an
        // Attr value must go with a record of its own class.
        enum : int {
            userID,
            screenName,
            requestToken,
            requestTokenSecret,
            accessToken,
            accessTokenSecret,
            userWhiteList,
            twitterEnabled,
            twitterAnnouncementsType,
        };
    };

    QString userID() const { return textValue(Attr::userID); }
    void setUserID(const QString& value) { setTextValue(Attr::userID, value); }
    QString screenName() const { return textValue(Attr::screenName); }
    void setScreenName(const QString& value) { setTextValue(Attr::screenName, value); }
    QString requestToken() const { return textValue(Attr::requestToken); }
    void setRequestToken(const QString& value) { setTextValue(Attr::requestToken, value); }
    QString requestTokenSecret() const { return textValue(Attr::requestTokenSecret); }
    void setRequestTokenSecret(const QString& value) { setTextValue(Attr::requestTokenSecret, value); }
    QString accessToken() const { return textValue(Attr::accessToken); }
    void setAccessToken(const QString& value) { setTextValue(Attr::accessToken, value); }
    QString accessTokenSecret() const { return textValue(Attr::accessTokenSecret); }
    void setAccessTokenSecret(const QString& value) { setTextValue(Attr::accessTokenSecret, value); }
    QString userWhiteList() const { return textValue(Attr::userWhiteList); }
    void setUserWhiteList(const QString& value) { setTextValue(Attr::userWhiteList, value); }
    // The two Number attributes are exchanged as double, matching the type declared in
    // description(); a text accessor here would disagree with it.
    double twitterEnabled() const { return decimalValue(Attr::twitterEnabled); }
    void setTwitterEnabled(double value) { setDecimalValue(Attr::twitterEnabled, value); }
    double twitterAnnouncementsType() const { return decimalValue(Attr::twitterAnnouncementsType); }
    void setTwitterAnnouncementsType(double value) { setDecimalValue(Attr::twitterAnnouncementsType, value); }
};
