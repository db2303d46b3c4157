#pragma once

class AccountType;

// An account editor as the type picker sees it: the type it holds, and the
// type the user tapped, which the editor keeps and shows.
class AccountTypeChooser
{
public:
    virtual AccountType* accountType() const = 0;
    virtual void chooseAccountType(AccountType* type) = 0;

protected:
    ~AccountTypeChooser() = default;
};
