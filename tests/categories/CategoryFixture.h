#pragma once

#include "screens/ScreenSessionFixture.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/Category.h"
#include "model/Transaction.h"
#include "store/UnitOfWork.h"

// A saved ledger of categories for the category screens and their forms.
class CategoryTest : public ScreenSessionTest
{
protected:
    Category* category(const QString& name, const QString& type = QStringLiteral("EXPENSE"), bool system = false)
    {
        Category* c = context.insert<Category>();
        c->setCategoryName(name);
        c->setCategoryType(type);
        c->setIconName(QStringLiteral("auto.png"));
        c->setIsSystemRecord(system);
        return c;
    }

    Transaction* expense(double amount, Category* c)
    {
        if (!wallet) {
            wallet = context.insert<Accounts>();
            wallet->setAccName(QStringLiteral("Wallet"));
        }
        Transaction* t = context.insert<Transaction>();
        t->setAmount(amount);
        t->setCategory(c);
        t->setExpenseAccount(wallet);
        t->setDateTime(QDateTime(QDate(2015, 1, 10), QTime(12, 0)));
        return t;
    }

    void saveAll() { ASSERT_TRUE(context.save()); }

    QStringList names() const
    {
        QStringList all;
        for (const Category* c : context.fetch<Category>({}, sortBy(&Category::categoryName)))
            all.append(c->categoryName());
        return all;
    }

    Accounts* wallet = nullptr;
};
