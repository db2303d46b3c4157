#pragma once

#include <QList>

#include <memory>

class Accounts;

// One account offered to a report filter, and whether it is chosen.
struct AccountSelect
{
    Accounts* accounts = nullptr;
    bool isSelect = false;
};

using AccountSelectList = QList<std::shared_ptr<AccountSelect>>;
