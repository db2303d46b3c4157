/*
 * Describes the ZTwitter entity to the store: seven text and two number attributes, no
 * relationships, and the factory for its records.
 */
#include "model/ZTwitter.h"

EntityDescription ZTwitter::description()
{
    // The attribute order matches Attr in the header; moving an entry here means moving its
    // enumerator too.
    return EntityDescription(
        QString::fromLatin1(kEntityName),
        {
            {QStringLiteral("userID"), AttributeType::Text},
            {QStringLiteral("screenName"), AttributeType::Text},
            {QStringLiteral("requestToken"), AttributeType::Text},
            {QStringLiteral("requestTokenSecret"), AttributeType::Text},
            {QStringLiteral("accessToken"), AttributeType::Text},
            {QStringLiteral("accessTokenSecret"), AttributeType::Text},
            {QStringLiteral("userWhiteList"), AttributeType::Text},
            {QStringLiteral("twitterEnabled"), AttributeType::Number},
            {QStringLiteral("twitterAnnouncementsType"), AttributeType::Number},
        },
        {
        },
        RecordFactory::of<ZTwitter>());
}
