/*
 * Describes to the store an entity with a single text attribute and an empty relationship list.
 */
#include "model/ApplicationDBVersion.h"

EntityDescription ApplicationDBVersion::description()
{
    return EntityDescription(
        QString::fromLatin1(kEntityName),
        {
            {QStringLiteral("versionNumber"), AttributeType::Text},
        },
        {
        },
        RecordFactory::of<ApplicationDBVersion>());
}
