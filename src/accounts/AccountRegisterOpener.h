#pragma once

#include "kit/GuardedDelegate.h"

class Accounts;

// The phone's account list as the register it opens sees it
// (`accountsViewController`): the register reads its account from the list's
// row at every refresh, so it never needs the list's class.
class AccountRegisterOpener : public GuardedDelegate
{
public:
    // The account of the list's row `row`; none for the "All" row or a row
    // that is no longer there.
    virtual Accounts* accountOfRow(int row) const = 0;

protected:
    ~AccountRegisterOpener() = default;
};
