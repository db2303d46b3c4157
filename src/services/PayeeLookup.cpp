#include "services/PayeeLookup.h"

#include "model/Payee.h"
#include "store/Context.h"

Payee* PayeeLookup::byExactName(const Context& context, const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    // Equal names sort together, so the first in name order is the first in
    // store order among the equal ones.
    const QList<Payee*> matches =
        context.fetch<Payee>([&name](const Payee* p) { return p->name() == name; }, sortBy(&Payee::name));
    return matches.isEmpty() ? nullptr : matches.first();
}
