#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "screens/SaveOutcome.h"

class AccountType;
class Session;
template <class T>
class FetchedResultsTable;

// The account types without widgets, shared by the phone's and the tablet's
// type pickers and type editors: the list by name, which types may go, and the
// new type's draft with its checks. A delete is one unit of work; the save
// runs inside the caller's action.
class AccountTypeForm
{
public:
    // The icons a type may show, in the order of the editor's grid.
    static const QStringList& iconNameArray();

    explicit AccountTypeForm(Session& session) : m_session(session) {}

    // Every type by name.
    QList<AccountType*> types() const;
    // The same rows for a table, following the store.
    std::unique_ptr<FetchedResultsTable<AccountType>> followTypes() const;
    // Seeded types stay; the user's own may go.
    static bool canDelete(const AccountType* type);
    // Deletes a type of the user's; its accounts stay and lose the type.
    bool deleteType(AccountType* type);

    // --- The new type's draft.
    QString name;
    int selectIndex = 0;
    QString iconName() const { return iconNameArray().value(selectIndex); }

    // "Type name is needed.", "The type was exist." or empty.
    QString validate() const;
    // Inserts the type inside the caller's action; the outcome holds it.
    SaveOutcome save();

private:
    Session& m_session;
};
