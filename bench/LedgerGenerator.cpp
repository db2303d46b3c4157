/*
 * Builds a synthetic ledger in a context from the shape's counts and one seeded random stream, and
 * writes it to disk once. Records are made in order of dependence: accounts and categories come
 * first because payees, transactions, budgets and bills link to them. Every draw comes from the
 * same stream, so adding, removing or reordering one changes whatever is drawn after it. The store
 * file is built under a temporary name, saved as one unit of work, and gets its final name only
 * after its context has closed.
 */
#include "LedgerGenerator.h"

#include <QFile>
#include <QList>
#include <QStringList>

#include <random>

#include "model/AccountType.h"
#include "model/Accounts.h"
#include "model/ApplicationDBVersion.h"
#include "model/BillRule.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "model/ZentrovaModel.h"
#include "store/Context.h"
#include "store/UnitOfWork.h"

namespace {

const QStringList kParents = {"Auto", "Bills", "Clothing", "Education", "Entertainment", "Food",
                              "Gifts", "Health", "Home", "Personal", "Travel", "Salary"};
const QStringList kChildren = {"Supplies", "Service", "Fees", "Other"};

} // namespace

void LedgerGenerator::fill(Context& c) const
{
    std::mt19937 random(20141231);
    // The plain modulo gives the same numbers with any standard library, which
    // std::uniform_int_distribution does not promise. n must be above zero, so a shape with
    // transactions needs at least one account, one payee and enough parents to reach Salary.
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const QDateTime end(QDate(2026, 12, 1), QTime(12, 0));
    const QDateTime start = end.addYears(-m_shape.years);
    const qint64 span = start.secsTo(end);

    Setting* s = c.insert<Setting>();
    s->setCurrency(QStringLiteral("$ - US Dollar"));
    s->setBudgetNewStyle(false);
    c.insert<ApplicationDBVersion>()->setVersionNumber(QStringLiteral("1.0.2"));

    AccountType* checking = c.insert<AccountType>();
    checking->setTypeName(QStringLiteral("Checking"));
    QList<Accounts*> accounts;
    for (int i = 0; i < m_shape.accounts; ++i) {
        Accounts* a = c.insert<Accounts>();
        a->setAccName(QStringLiteral("Account %1").arg(i + 1));
        a->setAmount(1000.0 * (i + 1));
        a->setDateTime(start);
        a->setOrderIndex(i);
        a->setAccountType(checking);
        accounts << a;
    }

    QList<Category*> expenseCategories, incomeCategories;
    for (int p = 0; p < m_shape.parentCategories; ++p) {
        const QString parentName = kParents.value(p % kParents.size()) + (p >= kParents.size() ? QString::number(p) : QString());
        // Only the exact name makes an income parent, which is p = 11. From p = 12 the names
        // repeat with the number attached, such as Auto12, so Salary23 would be an expense parent.
        const bool income = parentName == QLatin1String("Salary");
        QList<Category*>& list = income ? incomeCategories : expenseCategories;
        // The pass at -1 makes the parent itself, so each list holds a parent directly before its
        // children. The default shape gives 55 expense and 5 income categories.
        for (int k = -1; k < m_shape.childrenPerParent; ++k) {
            Category* cat = c.insert<Category>();
            cat->setCategoryName(k < 0 ? parentName : parentName + QStringLiteral(": ") + kChildren.value(k % kChildren.size()) + QString::number(k));
            cat->setCategoryType(income ? QStringLiteral("INCOME") : QStringLiteral("EXPENSE"));
            cat->setIsSystemRecord(true);
            list << cat;
        }
    }

    QList<Payee*> payees;
    for (int i = 0; i < m_shape.payees; ++i) {
        Payee* p = c.insert<Payee>();
        p->setName(QStringLiteral("Payee %1").arg(i + 1));
        p->setCategory(expenseCategories[pick(expenseCategories.size())]);
        payees << p;
    }

    for (int i = 0; i < m_shape.transactions; ++i) {
        Transaction* t = c.insert<Transaction>();
        // Multiplying before dividing spreads the rows evenly, in rising date order and before the
        // end. Ten years are about 315.5 million seconds, so 100,000 rows lie some 53 minutes
        // apart; the product needs the 64-bit span.
        const QDateTime when = start.addSecs(span * i / m_shape.transactions);
        t->setDateTime(when);
        t->setAmount(double(1 + pick(50000)) / 100.0);
        t->setIsClear(pick(3) != 0);
        t->setRecurringType(QStringLiteral("No Recurring"));
        if (pick(8) == 0)
            t->setNotes(QStringLiteral("note %1").arg(i));
        // One roll decides the kind. By default 0 to 4 is a transfer, 5 to 12 an income, 13 to 89
        // a plain expense and 90 to 99 a split.
        const int roll = pick(100);
        if (roll < m_shape.transferPercent) {
            t->setTransactionType(QStringLiteral("transfer"));
            t->setExpenseAccount(accounts[pick(accounts.size())]);
            t->setIncomeAccount(accounts[pick(accounts.size())]);
            continue;
        }
        t->setPayee(payees[pick(payees.size())]);
        if (roll < m_shape.transferPercent + 8) {
            t->setTransactionType(QStringLiteral("income"));
            t->setIncomeAccount(accounts[pick(accounts.size())]);
            t->setCategory(incomeCategories[pick(incomeCategories.size())]);
            continue;
        }
        t->setTransactionType(QStringLiteral("expense"));
        t->setExpenseAccount(accounts[pick(accounts.size())]);
        // A split row gets no category of its own; its parts carry them. With mostSplitParts at 3,
        // pick(2) adds 0 or 1 to the lowest count of 2.
        if (roll >= 100 - m_shape.splitPercent) {
            // The default shape draws no count, so its ledger stays the same.
            const int parts = m_shape.mostSplitParts > 2 ? 2 + pick(m_shape.mostSplitParts - 1) : 2;
            const double share = t->amount() / parts;
            // The last part takes what is left instead of another share, so rounding in the
            // division does not pull the parts away from the parent's amount.
            double rest = t->amount();
            for (int part = 0; part < parts; ++part) {
                Transaction* child = c.insert<Transaction>();
                child->setParTransaction(t);
                child->setTransactionType(t->transactionType());
                child->setDateTime(when);
                child->setExpenseAccount(t->expenseAccount());
                child->setCategory(expenseCategories[pick(expenseCategories.size())]);
                child->setAmount(part + 1 < parts ? share : rest);
                rest -= share;
                child->setIsClear(true);
                child->setRecurringType(QStringLiteral("No Recurring"));
            }
        } else {
            t->setCategory(expenseCategories[pick(expenseCategories.size())]);
        }
    }

    // The fetch has no filter, so split parts can become recurring too. Steps of 97 spread the
    // rules over the list, and the remainder keeps the index inside a short one.
    const QList<Transaction*> all = c.fetch<Transaction>();
    for (int i = 0; i < m_shape.recurringRules && i < all.size(); ++i)
        all[i * 97 % all.size()]->setRecurringType(i % 2 ? QStringLiteral("Monthly") : QStringLiteral("Weekly"));

    // Budgets follow the list order, so the default 20 cover the first four expense parents with
    // their four children each.
    for (int b = 0; b < m_shape.budgets && b < expenseCategories.size(); ++b) {
        BudgetTemplate* budget = c.insert<BudgetTemplate>();
        budget->setCategory(expenseCategories[b]);
        expenseCategories[b]->setHasBudget(true);
        budget->setAmount(200 + 10 * b);
        budget->setCycleType(QStringLiteral("Monthly"));
        budget->setStartDate(QDateTime(start.date(), QTime(0, 0)));
        budget->setIsRollover(b % 2 == 0);
        // Each period ends one second before the next month starts. Ten years give 120 periods for
        // each budget.
        for (QDate month = start.date(); month < end.date(); month = month.addMonths(1)) {
            BudgetItem* item = c.insert<BudgetItem>();
            item->setBudgetTemplate(budget);
            item->setAmount(budget->amount());
            item->setStartDate(QDateTime(month, QTime(0, 0)));
            item->setEndDate(QDateTime(month.addMonths(1).addDays(-1), QTime(23, 59, 59)));
            item->setIsRollover(budget->isRollover());
        }
    }

    for (int i = 0; i < m_shape.bills; ++i) {
        BillRule* bill = c.insert<BillRule>();
        bill->setName(QStringLiteral("Bill %1").arg(i + 1));
        bill->setBillType(QStringLiteral("expense"));
        bill->setAmountDue(50 + i);
        // Every third bill, beginning with the first, falls due once; the others repeat monthly.
        // Their start dates lie one month apart.
        bill->setCycle(i % 3 ? QStringLiteral("Monthly") : QStringLiteral("Only Once"));
        bill->setIsRule(true);
        bill->setRemind(QStringLiteral("1 day before"));
        bill->setStartDate(start.addMonths(i));
        bill->setCategory(expenseCategories[pick(expenseCategories.size())]);
        bill->setFromAccount(accounts[pick(accounts.size())]);
    }
}

bool LedgerGenerator::ensureStoreFile(const QString& path) const
{
    // An existing file is accepted without comparing it with the shape, so after a change to the
    // shape or to fill the old file must be deleted to get a new ledger.
    if (QFile::exists(path))
        return true;
    // Written under another name and renamed once whole, so a generation that
    // failed or was cut off never leaves a file that later runs take as done.
    const QString partial = path + QStringLiteral(".partial");
    // Leftovers of an interrupted run go together, since an old log must not be paired with a new
    // database file.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(partial + suffix);
    bool written = false;
    {
        Context context(ZentrovaModel::shared());
        if (!context.open(partial))
            return false;
        UnitOfWork work(context);
        fill(context);
        written = work.save();
    } // the store closes here and folds its log into the file
    // A log that still exists means the main file may be incomplete, and renaming would leave that
    // data behind. QFile::rename does not overwrite, so it also fails if the target has appeared
    // meanwhile.
    return written && !QFile::exists(partial + QStringLiteral("-wal")) && QFile::rename(partial, path);
}
