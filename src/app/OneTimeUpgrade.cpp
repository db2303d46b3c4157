/*
 * Brings an older store up to date by changing its objects through the context. The caller asks
 * isNeeded first, then calls run, which does both steps and sets the marker, and then saves.
 */
#include "app/OneTimeUpgrade.h"

#include <iterator>

#include "model/Accounts.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "store/Context.h"

bool OneTimeUpgrade::isNeeded(const Setting& settings)
{
    return settings.others20() != QLatin1String(kDoneMarker);
}

void OneTimeUpgrade::run(Context& context, Setting& settings, DeviceFamily device)
{
    setAccountOrderIndex(context, device);
    setTransactionType(context);
    // Set in the same context as the data changes, so one save stores both.
    settings.setOthers20(QString::fromLatin1(kDoneMarker));
}

void OneTimeUpgrade::setAccountOrderIndex(Context& context, DeviceFamily device)
{
    const QList<Accounts*> accounts = context.fetch<Accounts>({}, sortBy(&Accounts::accName));
    for (const Accounts* account : accounts) {
        // One numbered account stops the numbering for all. Accounts holding 0, 0, 0 become 0, 1,
        // 2 on the phone but stay as they are on the tablet.
        const bool numbered = device == DeviceFamily::Phone ? account->orderIndex() != 0
                                                            : account->hasValue(Accounts::Attr::orderIndex);
        if (numbered)
            return;
    }
    for (int i = 0; i < accounts.size(); ++i)
        accounts.at(i)->setOrderIndex(i);
}

void OneTimeUpgrade::setTransactionType(Context& context)
{
    // Nothing is printed per transaction: at a first launch on a large ledger
    // that would be hundreds of thousands of lines.
    for (Transaction* transaction : context.fetch<Transaction>()) {
        if (transaction->type() < 0 || transaction->hasValue(Transaction::Attr::recurringType))
            continue;
        // Code 3 gives "Every 2 Weeks"; code 9 gives an empty name, and the transaction stays
        // without one.
        const QString name = recurringTypeForCode(transaction->type());
        if (!name.isEmpty())
            transaction->setRecurringType(name);
    }
}

QString OneTimeUpgrade::recurringTypeForCode(qint64 code)
{
    // The position is the stored code, so the order must not change.
    static const char* const names[] = {
        "No Recurring",   "Daily",   "Weekly",         "Every 2 Weeks", "Semimonthly",
        "Monthly",        "Every 3 Months", "Every 6 Months", "Every Year",
    };
    if (code < 0 || code >= qint64(std::size(names)))
        return QString();
    return QString::fromLatin1(names[code]);
}
