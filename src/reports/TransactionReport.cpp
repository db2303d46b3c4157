/*
 * Works out the contents of a transaction report: the totals, the count and the named groups of
 * rows. `build` fetches the transactions that match the chosen accounts, categories and range into
 * one merged list, then runs through that list once, adding each entry to the totals and filing it
 * in a `Grouping`. The grouping finally sorts its names and turns each member into a row whose
 * sign and text depend on the group it stands in. Settings come from the caller or, through
 * `fromSaved`, from a stored report.
 */
#include "reports/TransactionReport.h"

#include <QHash>
#include <QSet>

#include <algorithm>

#include "model/Accounts.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Payee.h"
#include "model/Transaction.h"
#include "model/TransactionReports.h"
#include "reports/PsuedoNumericCompare.h"
#include "services/MediumDateStyle.h"
#include "services/PeriodSeconds.h"

// `row` must not be null. A type other than "Expense" or "Income" becomes All, and a grouping
// other than "Account" means by category.
TransactionReportSettings TransactionReportSettings::fromSaved(const TransactionReports* row, ReportDevice device)
{
    TransactionReportSettings settings;
    settings.device = device;
    const QString type = row->transactionRepType();
    settings.type = type == QLatin1String("Expense") ? Type::Expense
                    : type == QLatin1String("Income") ? Type::Income
                                                      : Type::All;
    settings.startDate = row->startDate();
    settings.endDate = row->endDate();
    settings.byAccount = row->sortByAccOrCate() == QLatin1String("Account");
    // Each entry is made with isSelect true, because `build` skips those without it.
    if (!row->accsIncOrExc())
        for (Accounts* account : row->selAccounts())
            settings.accounts.append(std::make_shared<AccountSelect>(AccountSelect{account, true}));
    if (!row->catesIncOrExc())
        for (Category* category : row->selCategories())
            settings.categories.append(std::make_shared<CategorySelect>(CategorySelect{category, true, {}, {}}));
    return settings;
}

TransactionReportSettings::Type TransactionReportSettings::typeOfCode(const QString& code)
{
    if (code == QLatin1String("TRANEXPENSE"))
        return Type::Expense;
    if (code == QLatin1String("TRANINCOME"))
        return Type::Income;
    return Type::All;
}

QString TransactionReportModel::countText() const
{
    return transactionCount == 1 ? QStringLiteral("1 Transaction")
                                 : QStringLiteral("%1 Transactions").arg(transactionCount);
}

namespace TransactionReport {

namespace {

using Type = TransactionReportSettings::Type;

// Transactions spell their type in lower case, while saved reports use "Expense" and "Income"; the
// two spellings are not interchangeable in these comparisons.
const QString kExpense = QStringLiteral("expense");
const QString kIncome = QStringLiteral("income");

QString nameOf(const Accounts* account)
{
    return account ? account->accName() : QString();
}

// A fetch's result, newest first as the templates are sorted. The candidates
// are the records that can match (a category's or an account's
// transactions), so each fetch reads a few records instead of the ledger.
template <class Candidates, class Predicate>
void appendFetched(QList<Transaction*>& into, const Candidates& candidates, const Predicate& matches)
{
    QList<Transaction*> found;
    for (Transaction* t : candidates)
        if (matches(t))
            found.append(t);
    // Only this fetch's result is sorted, not the whole of `into`, which stays in blocks by
    // account and category. The sort is stable, so transactions of the same second keep the
    // candidates' order.
    std::stable_sort(found.begin(), found.end(), [](const Transaction* a, const Transaction* b) {
        return a->dateTimeSeconds() > b->dateTimeSeconds();
    });
    into.append(found);
}

// A category's transactions in the range by the accounts they touch (either
// side), each list in the category's own order: the candidates of each
// (account, category) fetch, so that the chosen accounts do not each rescan
// the category.
using ByAccount = QHash<const Accounts*, QList<Transaction*>>;

// An expense that touches only account A goes into A's list and into the list under the null key,
// which `build` never asks for because it skips choices without an account. When both sides are
// the same account the transaction is listed once, so a fetch can't return it twice.
ByAccount byAccount(const Category* category, const PeriodSeconds::Span& range)
{
    ByAccount lists;
    for (Transaction* t : category->transactions()) {
        if (!range.contains(t))
            continue;
        lists[t->incomeAccount()].append(t);
        if (t->expenseAccount() != t->incomeAccount())
            lists[t->expenseAccount()].append(t);
    }
    return lists;
}

void fetchPair(QList<Transaction*>& into, Type type, const Accounts* account, Category* category,
               const QList<Transaction*>& candidates, const QDateTime& start, const QDateTime& end)
{
    switch (type) {
    case Type::Expense:
        appendFetched(into, candidates,
                      FetchTemplates::iPad_fetchTranscationByAccountCategoryWithDateExpense(account, start, end, category));
        return;
    case Type::Income:
        appendFetched(into, candidates,
                      FetchTemplates::iPad_fetchTranscationByAccountCategoryWithDateIncome(account, start, end, category));
        return;
    case Type::All:
        break;
    }
    appendFetched(into, candidates,
                  FetchTemplates::iPad_fetchTranscationByAccountCategoryWithDateAll(account, account, start, end, category));
}

QList<Transaction*> fetchTransfers(Type type, Accounts* account, const QDateTime& start, const QDateTime& end)
{
    // A transfer from an account to itself stands in both of its lists.
    QList<Transaction*> candidates = account->expenseTransactions().toList();
    QSet<const Transaction*> outgoing(candidates.cbegin(), candidates.cend());
    for (Transaction* t : account->incomeTransactions())
        if (!outgoing.contains(t))
            candidates.append(t);
    QList<Transaction*> fetched;
    switch (type) {
    case Type::Expense:
        appendFetched(fetched, candidates, FetchTemplates::iPad_fetchTransferByAccountWithDateExpense(account, start, end));
        break;
    case Type::Income:
        appendFetched(fetched, candidates, FetchTemplates::iPad_fetchTransferByAccountWithDateIncome(account, start, end));
        break;
    case Type::All:
        appendFetched(fetched, candidates, FetchTemplates::iPad_fetchTransferByAccountWithDateAll(account, account, start, end));
        break;
    }
    return fetched;
}

// Any other type, an empty one included, is handled as a transfer throughout this code.
bool isExpenseOrIncome(const Transaction* t)
{
    const QString type = t->transactionType();
    return type == kExpense || type == kIncome;
}

// An uncleared expense of 30 adds 30 to expenseTotal and takes 30 from unclearedTotal. A transfer
// leaves the expense and income totals alone and moves only the cleared or uncleared figure: 50
// from A to B gives +50 when only B is in `totalAccounts`, -50 when only A is, and 0 when both
// are.
void addToTotals(TransactionReportModel& model, const Transaction* t, const QList<const Accounts*>& totalAccounts)
{
    const Money amount = Money::fromAmount(t->amount());
    Money& clearedOrNot = t->isClear() ? model.clearedTotal : model.unclearedTotal;
    const QString type = t->transactionType();
    if (type == kExpense) {
        model.expenseTotal += amount;
        clearedOrNot -= amount;
    } else if (type == kIncome) {
        model.incomeTotal += amount;
        clearedOrNot += amount;
    } else {
        for (const Accounts* account : totalAccounts) {
            if (t->expenseAccount() == account)
                clearedOrNot -= amount;
            else if (t->incomeAccount() == account)
                clearedOrNot += amount;
        }
    }
}

// The text of the grouping's other dimension, and the amount as the group shows it.
TransactionReportRow rowOf(Transaction* t, const QString& group, bool byAccount, const QString& date)
{
    TransactionReportRow row;
    row.transaction = t;
    row.date = date;
    row.payee = t->payee() ? t->payee()->name() : QString();
    row.memo = t->notes();
    row.cleared = t->isClear();
    const Money amount = Money::fromAmount(t->amount());
    const QString type = t->transactionType();
    const bool hasBothAccounts = t->incomeAccount() && t->expenseAccount();

    // For a transfer of 50 from A to B grouped by account, the row shows +50 in B's group and -50
    // in A's. Grouped by category it stands once, as +50. The side is found by comparing names, so
    // `group` must be the very text that `nameOf` gave when the transaction was filed.
    if (type == kExpense)
        row.amount = -amount;
    else if (type == kIncome)
        row.amount = amount;
    else if (!byAccount || (t->incomeAccount() && nameOf(t->incomeAccount()) == group))
        row.amount = amount;
    else
        row.amount = -amount;

    if (isExpenseOrIncome(t)) {
        if (byAccount)
            row.third = t->category() ? t->category()->categoryName() : QString();
        else
            row.third = nameOf(t->incomeAccount() ? t->incomeAccount() : t->expenseAccount());
    } else if (!hasBothAccounts) {
        // With one side missing there is no other account to name, so a fixed word stands in.
        row.third = QStringLiteral("transfer");
    } else if (!byAccount) {
        row.third = QStringLiteral("XFER From %1").arg(nameOf(t->expenseAccount()));
    } else if (nameOf(t->incomeAccount()) == group) {
        row.third = QStringLiteral("From %1").arg(nameOf(t->expenseAccount()));
    } else if (nameOf(t->expenseAccount()) == group) {
        row.third = QStringLiteral("To %1").arg(nameOf(t->incomeAccount()));
    }
    return row;
}

// Group name to its transactions, each at most once, in list order.
class Grouping
{
public:
    void add(const QString& name, Transaction* t)
    {
        // The first use of a name creates its group.
        Members& members = m_groups[name];
        // A transfer between two chosen accounts can be fetched once for each of them, and
        // `addByAccount` files it under both names each time. Without this check both groups would
        // show it twice and their totals would double.
        if (members.seen.contains(t))
            return;
        members.seen.insert(t);
        members.list.append(t);
    }

    void addByAccount(Transaction* t)
    {
        // Only a transfer with both accounts belongs to two groups. Everything else goes under one
        // name, the income account's if there is one, otherwise the expense account's, and under
        // the empty name when it has neither.
        if (!isExpenseOrIncome(t) && t->incomeAccount() && t->expenseAccount()) {
            add(nameOf(t->incomeAccount()), t);
            add(nameOf(t->expenseAccount()), t);
        } else {
            add(nameOf(t->incomeAccount() ? t->incomeAccount() : t->expenseAccount()), t);
        }
    }

    void addByCategory(Transaction* t)
    {
        // Entries without a category, as transfers may be, are gathered by the account that
        // receives them, for example "To Savings".
        if (t->category())
            add(t->category()->categoryName(), t);
        else
            add(QStringLiteral("To %1").arg(nameOf(t->incomeAccount())), t);
    }

    QList<TransactionReportGroup> groups(bool byAccount, bool ascending) const
    {
        QStringList names = m_groups.keys();
        std::sort(names.begin(), names.end()); // a fixed start, so the name order is repeatable
        sortNames(names, ascending);
        QList<TransactionReportGroup> groups;
        groups.reserve(names.size());
        // Each day's medium-style text is made once for the whole report.
        PeriodSeconds::LocalDays days;
        QHash<QDate, QString> dayTexts;
        const auto dateOf = [&](const Transaction* t) {
            const QDate day = days.dayOf(t);
            auto found = dayTexts.constFind(day);
            if (found == dayTexts.constEnd())
                found = dayTexts.insert(day, MediumDateStyle::format(day));
            return *found;
        };
        for (const QString& name : names) {
            // A copy is sorted, so the stored lists keep the order in which they were filed.
            QList<Transaction*> members = m_groups.value(name).list;
            std::stable_sort(members.begin(), members.end(), [](const Transaction* a, const Transaction* b) {
                return a->dateTimeSeconds() < b->dateTimeSeconds();
            });
            TransactionReportGroup group;
            group.name = name;
            group.rows.reserve(members.size());
            for (Transaction* t : members) {
                group.rows.append(rowOf(t, name, byAccount, dateOf(t)));
                // The total adds the signed amounts as shown, so a transfer lowers the group it
                // leaves and raises the one it enters.
                group.total += group.rows.last().amount;
            }
            groups.append(std::move(group));
        }
        return groups;
    }

private:
    struct Members
    {
        QList<Transaction*> list;
        QSet<const Transaction*> seen;
    };
    // Keyed by name, not by object: two accounts or two categories with the same name share one
    // group.
    QHash<QString, Members> m_groups;
};

} // namespace

// Runs in a fixed order: candidates per category, fetches per account, the count, the totals with
// the grouping, and last the rows. The category and account objects in the settings must stay
// alive meanwhile, since only pointers to them are held.
TransactionReportModel build(const TransactionReportSettings& settings)
{
    TransactionReportModel model;
    model.byAccount = settings.byAccount;
    const bool isTablet = settings.device == ReportDevice::Tablet;

    // The range's bounds as UTC moments: each fetch below turns them into
    // seconds, which then needs no local-time conversion.
    const QDateTime start = settings.startDate.toUTC();
    const QDateTime end = settings.endDate.toUTC();
    const PeriodSeconds::Span range = PeriodSeconds::Span::of(start, end);

    // Each chosen category is scanned once here, even if it is offered twice, and every account
    // then looks up its own short list.
    QHash<const Category*, ByAccount> candidates;
    for (const auto& categoryChoice : settings.categories)
        if (categoryChoice->isSelect && categoryChoice->category && !candidates.contains(categoryChoice->category))
            candidates.insert(categoryChoice->category, byAccount(categoryChoice->category, range));

    QList<Transaction*> merged;
    QList<Transaction*> categoryTransfers;
    QSet<const Transaction*> inCategoryTransfers;
    for (const auto& accountChoice : settings.accounts) {
        if (!accountChoice->isSelect || !accountChoice->accounts)
            continue;
        Accounts* account = accountChoice->accounts;
        // An account without transactions in a category gets an empty list from `value`, so that
        // pair adds nothing.
        for (const auto& categoryChoice : settings.categories)
            if (categoryChoice->isSelect && categoryChoice->category)
                fetchPair(merged, settings.type, account, categoryChoice->category,
                          candidates.value(categoryChoice->category).value(account), start, end);
        if (!settings.includeTransfers)
            continue;
        // Transfers are fetched by account alone; the chosen categories don't narrow them.
        const QList<Transaction*> transfers = fetchTransfers(settings.type, account, start, end);
        // By account, repeats may enter the list, since `Grouping::add` drops them within each
        // group.
        if (settings.byAccount) {
            merged.append(transfers);
            continue;
        }
        // By category a transfer is kept once, however many chosen accounts fetch it. Otherwise
        // one from A to B would enter the merged list twice when both are chosen.
        for (Transaction* transfer : transfers)
            if (!inCategoryTransfers.contains(transfer)) {
                inCategoryTransfers.insert(transfer);
                categoryTransfers.append(transfer);
            }
    }
    // The tablet counts before the category grouping's transfers join the list.
    if (isTablet)
        model.transactionCount = int(merged.size());
    // With 5 category matches and 2 transfers grouped by category, the tablet counts 5 and the
    // phone 7. Grouped by account the transfers are already in the list, so both devices count
    // them.
    merged.append(categoryTransfers);
    if (!isTablet)
        model.transactionCount = int(merged.size());

    // Transfers move the cleared figures of the accounts on the list: the
    // phone's chosen ones, every one the tablet offers.
    QList<const Accounts*> totalAccounts;
    for (const auto& accountChoice : settings.accounts)
        if (accountChoice->accounts && (isTablet || accountChoice->isSelect))
            totalAccounts.append(accountChoice->accounts);

    Grouping grouping;
    for (Transaction* t : merged) {
        addToTotals(model, t, totalAccounts);
        if (settings.byAccount)
            grouping.addByAccount(t);
        else
            grouping.addByCategory(t);
    }
    model.groups = grouping.groups(settings.byAccount, settings.ascending);
    return model;
}

} // namespace TransactionReport
