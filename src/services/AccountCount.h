#pragma once

#include "services/Money.h"

class Accounts;

// One row of an account list: the account, or none for the row that sums up
// all accounts ("All"), with its figures.
struct AccountCount
{
    Accounts* accountsItem = nullptr;
    Money totalIncome;   // the opening amount plus the income side
    Money totalExpense;  // the expense side
    Money totalBalance;  // totalIncome - totalExpense
    Money defaultAmount; // the tablet's lists give it a meaning
};
