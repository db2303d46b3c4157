/*
 * Describes the ZFacebook entity to the store: four attributes in the order of Attr, no
 * relationships, and the factory for its records.
 */
#include "model/ZFacebook.h"

EntityDescription ZFacebook::description()
{
    return EntityDescription(
        QString::fromLatin1(kEntityName),
        {
            {QStringLiteral("facebookEnabled"), AttributeType::Number},
            {QStringLiteral("userWhiteList"), AttributeType::Text},
            {QStringLiteral("facebookAnnouncementsType"), AttributeType::Number},
            {QStringLiteral("userName"), AttributeType::Text},
        },
        {
        },
        RecordFactory::of<ZFacebook>());
}
