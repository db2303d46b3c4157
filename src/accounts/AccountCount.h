#pragma once

class Accounts;

// One row of an account list: the account, or none for the row that sums up
// all accounts.
struct AccountCount
{
    Accounts* accountsItem = nullptr;
};
