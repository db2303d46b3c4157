/*
 * Renders the live records of a context as plain lines of text, so two states of a store can be
 * compared as string vectors. The walk goes entity by entity in the model's order and leaves
 * values and record names to the two helpers. A linked record is written as entity and id and not
 * followed, so records that point at each other cannot send it round in circles.
 */
#pragma once

#include <QVariant>

#include <algorithm>
#include <string>
#include <vector>

#include "store/Context.h"

inline std::string valueText(const Record* r, const AttributeDescription& a)
{
    // Asked before the value is read, so that an attribute without a value and one holding empty
    // text give different lines.
    if (!r->hasValue(a.name))
        return "<absent>";
    const QVariant v = r->valueForKey(a.name);
    // Seconds since the epoch do not depend on the zone the date carries; milliseconds are
    // dropped.
    if (a.type == AttributeType::Date)
        return std::to_string(v.toDateTime().toSecsSinceEpoch());
    return v.toString().toStdString();
}

inline std::string recordName(const Record* r)
{
    return r ? r->entity().name().toStdString() + "#" + std::to_string(r->objectId()) : "none";
}

// One line per live record: its values, its to-one targets and its lists
// (members by id: a list's order is not kept by the file).
inline std::vector<std::string> graph(const Context& context)
{
    std::vector<std::string> lines;
    for (const EntityDescription& e : context.model().entities()) {
        for (Record* r : context.fetch(e.name())) {
            std::string line = recordName(r);
            for (const AttributeDescription& a : e.attributes())
                line += " " + a.name.toStdString() + "=" + valueText(r, a);
            for (const RelationshipDescription& rel : e.relationships()) {
                line += " " + rel.name.toStdString() + "=";
                if (!rel.toMany) {
                    line += recordName(r->valueForKey(rel.name).value<Record*>());
                    continue;
                }
                QList<Record*> members = r->valueForKey(rel.name).value<QList<Record*>>();
                std::sort(members.begin(), members.end(),
                          [](const Record* a, const Record* b) { return a->objectId() < b->objectId(); });
                for (const Record* m : members)
                    line += recordName(m) + ",";
            }
            lines.push_back(line);
        }
    }
    return lines;
}

