/*
 * Describes the BillReports entity and implements adding and removing its selected categories, for
 * which the full Category type is included.
 */
#include "model/BillReports.h"

#include "model/Category.h"

// Rows have to stay in the order of Attr and Rel: billRepType comes first and is 0, genDateTime
// comes last and is 7. The single link, selCategories, is to-many and names billRep on Category as
// its way back.
EntityDescription BillReports::description()
{
    return EntityDescription(
        QString::fromLatin1(kEntityName),
        {
            {QStringLiteral("billRepType"), AttributeType::Text},
            {QStringLiteral("sortByAsc"), AttributeType::Flag},
            {QStringLiteral("startDate"), AttributeType::Date},
            {QStringLiteral("endDate"), AttributeType::Date},
            {QStringLiteral("sortByType"), AttributeType::Text},
            {QStringLiteral("catesIncOrExc"), AttributeType::Flag},
            {QStringLiteral("reportName"), AttributeType::Text},
            {QStringLiteral("genDateTime"), AttributeType::Date},
        },
        {
            {QStringLiteral("selCategories"), QStringLiteral("Category"), QStringLiteral("billRep"), true},
        },
        RecordFactory::of<BillReports>());
}

void BillReports::addSelCategoriesObject(Category* value) { addToManyValue(Rel::selCategories, value); }
void BillReports::removeSelCategoriesObject(Category* value) { removeToManyValue(Rel::selCategories, value); }
