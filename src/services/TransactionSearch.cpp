#include "services/TransactionSearch.h"

#include <charconv>
#include <limits>

#include <QSet>

#include "model/Accounts.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Transaction.h"
#include "services/AccountRegister.h"
#include "store/Context.h"

namespace {

bool holds(const QString& field, const QString& text)
{
    return field.contains(text, Qt::CaseInsensitive);
}

QString nameOf(const Accounts* account)
{
    return account ? account->accName() : QString();
}

constexpr qint64 kNoDate = std::numeric_limits<qint64>::min();

QDate monthOf(qint64 seconds)
{
    if (seconds == kNoDate)
        return QDate();
    const QDate day = QDateTime::fromSecsSinceEpoch(seconds).date();
    return QDate(day.year(), day.month(), 1);
}

qint64 startOf(QDate month)
{
    return month.startOfDay().toSecsSinceEpoch();
}

} // namespace

QString TransactionSearch::amountText(double amount)
{
    char text[350]; // room for the longest fixed form of a double
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, amount, std::chars_format::fixed);
    return QString::fromLatin1(text, int(written.ptr - text));
}

bool TransactionSearch::matches(const Transaction* t, const QString& text, Fields fields)
{
    if (text.isEmpty())
        return true;
    const Category* category = t->category();
    const Payee* payee = t->payee();
    return holds(t->notes(), text) || holds(nameOf(t->incomeAccount()), text) || holds(nameOf(t->expenseAccount()), text)
        || (category && holds(category->categoryName(), text)) || (payee && holds(payee->name(), text))
        || (fields == Fields::WithAmount && holds(amountText(t->amount()), text));
}

QList<SearchSection> TransactionSearch::search(const Context& context, const QString& text, Fields fields)
{
    // The names of accounts, categories and payees are few and shared by many
    // rows: each is matched once, and a row then looks only at its notes (and
    // amount).
    QSet<const void*> named;
    if (!text.isEmpty()) {
        for (const Accounts* a : context.fetch<Accounts>())
            if (holds(a->accName(), text))
                named.insert(a);
        for (const Category* c : context.fetch<Category>())
            if (holds(c->categoryName(), text))
                named.insert(c);
        for (const Payee* p : context.fetch<Payee>())
            if (holds(p->name(), text))
                named.insert(p);
    }
    const auto isFound = [&](const Transaction* t) {
        return text.isEmpty() || holds(t->notes(), text) || named.contains(t->incomeAccount())
            || named.contains(t->expenseAccount()) || named.contains(t->category()) || named.contains(t->payee())
            || (fields == Fields::WithAmount && holds(amountText(t->amount()), text));
    };
    const QList<Transaction*> found = context.fetch<Transaction>(
        isFound,
        [](const Transaction* a, const Transaction* b) { return a->dateTimeSeconds() > b->dateTimeSeconds(); });

    // Newest first, so a month's rows sit together: one date conversion per
    // month, not per row.
    QList<SearchSection> sections;
    qint64 monthStart = 0;
    qint64 monthEnd = 0;
    for (Transaction* t : found) {
        const qint64 seconds = t->dateTimeSeconds();
        const bool sameMonth = !sections.isEmpty()
            && (sections.last().month.isValid() ? seconds >= monthStart && seconds < monthEnd : seconds == kNoDate);
        if (!sameMonth) {
            SearchSection section{monthOf(seconds), {}};
            if (section.month.isValid()) {
                monthStart = startOf(section.month);
                monthEnd = startOf(section.month.addMonths(1));
            }
            sections.append(section);
        }
        sections.last().rows.append(t);
    }
    return sections;
}

QString TransactionSearch::categoryText(const Transaction* t)
{
    if (!t->childTransactions().isEmpty())
        return QStringLiteral("- Split -");
    if (AccountRegister::isTransfer(t))
        return QStringLiteral("XFER From %1").arg(nameOf(t->expenseAccount()));
    if (const Category* category = t->category())
        return category->categoryName();
    return QStringLiteral("Not Sure");
}

const Accounts* TransactionSearch::accountOf(const Transaction* t)
{
    return AccountRegister::isExpense(t) ? t->expenseAccount() : t->incomeAccount();
}
