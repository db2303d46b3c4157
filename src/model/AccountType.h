/*
 * Gives typed access to the stored fields of an account type and to the accounts linked to it. The
 * accessors hand an Attr or Rel number to a Record helper chosen for the value's kind, so the
 * class declares no data members of its own.
 */
#pragma once

#include "store/Record.h"

class Accounts;

// A kind of account (cash, checking, ...); the seeded ones are default.
class AccountType : public Record
{
public:
    // The accountType link in Accounts::description() spells this name out as a literal, so the
    // two have to change together.
    static constexpr const char* kEntityName = "AccountType";
    static EntityDescription description();

    // Wrapping the enum in a struct lets Attr::typeName and the method typeName() share a name
    // without clashing.
    struct Attr
    {
        enum : int {
            typeName,
            iconName,
            isDefault,
            others,
            ordexIndex,
        };
    };
    struct Rel
    {
        enum : int {
            accounts,
        };
    };

    QString typeName() const { return textValue(Attr::typeName); }
    void setTypeName(const QString& value) { setTextValue(Attr::typeName, value); }
    QString iconName() const { return textValue(Attr::iconName); }
    void setIconName(const QString& value) { setTextValue(Attr::iconName, value); }
    bool isDefault() const { return flagValue(Attr::isDefault); }
    void setIsDefault(bool value) { setFlagValue(Attr::isDefault, value); }
    QString others() const { return textValue(Attr::others); }
    void setOthers(const QString& value) { setTextValue(Attr::others, value); }
    double ordexIndex() const { return decimalValue(Attr::ordexIndex); }
    void setOrdexIndex(double value) { setDecimalValue(Attr::ordexIndex, value); }

    ToMany<Accounts> accounts() const { return toMany<Accounts>(Rel::accounts); }
    void addAccountsObject(Accounts* value);
    void removeAccountsObject(Accounts* value);
};
