/*
 * Describes how a cash-flow report is stored: five attributes, no relationships, and a factory for
 * its records. The attribute order is the same as in Attr, whose numbers the accessors use.
 */
#include "model/CashFlowReports.h"

EntityDescription CashFlowReports::description()
{
    return EntityDescription(
        QString::fromLatin1(kEntityName),
        {
            {QStringLiteral("genDateTime"), AttributeType::Date},
            {QStringLiteral("endDate"), AttributeType::Date},
            {QStringLiteral("reportName"), AttributeType::Text},
            {QStringLiteral("startDate"), AttributeType::Date},
            {QStringLiteral("columnString"), AttributeType::Text},
        },
        {
        },
        RecordFactory::of<CashFlowReports>());
}
