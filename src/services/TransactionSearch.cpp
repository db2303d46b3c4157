/*
 * Finds transactions by text and groups them by month. search builds one test with matcher, hands
 * it to the store's fetch with a newest-first order, and cuts the sorted rows into sections where
 * the key from monthKey changes. matches makes the same test on a single row without preparing
 * names, so a condition added to one belongs in the other too. Rows without a date carry a
 * sentinel in their seconds, which puts them last, in a section of their own.
 */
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
#include "store/DayMoments.h"

namespace {

bool holds(const QString& field, const QString& text)
{
    return field.contains(text, Qt::CaseInsensitive);
}

QString nameOf(const Accounts* account)
{
    return account ? account->accName() : QString();
}

// The smallest qint64, so a descending sort puts undated rows behind the dated ones. It has to be
// tested before any conversion to a date.
constexpr qint64 kNoDate = std::numeric_limits<qint64>::min();

QDate monthOf(qint64 seconds)
{
    if (seconds == kNoDate)
        return QDate();
    // The day is read in local time, so a row close to midnight at a month's edge can fall in
    // another month than its UTC date.
    const QDate day = QDateTime::fromSecsSinceEpoch(seconds).date();
    return QDate(day.year(), day.month(), 1);
}

qint64 startOf(QDate month)
{
    return DayMoments::first(month).toSecsSinceEpoch();
}

} // namespace

QString TransactionSearch::amountText(double amount)
{
    char text[350]; // room for the longest fixed form of a double
    // Without a precision, to_chars writes the fewest digits that read back as the same double,
    // and the fixed format rules out an exponent. It ignores the locale, so the decimal mark is a
    // point.
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, amount, std::chars_format::fixed);
    // to_chars writes no terminating zero, so the length must come from its end pointer.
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

std::function<bool(const Transaction*)> TransactionSearch::matcher(const Context& context, const QString& text,
                                                                 Fields fields)
{
    if (text.isEmpty())
        return [](const Transaction*) { return true; };
    // The names of accounts, categories and payees are few and shared by many
    // rows: each is matched once, and a row then looks only at its notes (and
    // amount).
    QSet<const void*> named;
    for (const Accounts* a : context.fetch<Accounts>())
        if (holds(a->accName(), text))
            named.insert(a);
    for (const Category* c : context.fetch<Category>())
        if (holds(c->categoryName(), text))
            named.insert(c);
    for (const Payee* p : context.fetch<Payee>())
        if (holds(p->name(), text))
            named.insert(p);
    // A missing account, category or payee is looked up as a null pointer, which the set cannot
    // contain because the loops dereference each pointer before inserting it. The set holds bare
    // addresses, so the test must not outlive those objects.
    return [named, text, fields](const Transaction* t) {
        return holds(t->notes(), text) || named.contains(t->incomeAccount()) || named.contains(t->expenseAccount())
            || named.contains(t->category()) || named.contains(t->payee())
            || (fields == Fields::WithAmount && holds(amountText(t->amount()), text));
    };
}

std::function<QString(const Transaction*)> TransactionSearch::monthKey()
{
    // The month of the row before is kept: rows that come month by month
    // convert one date per month, not one per row.
    struct MonthOfRow
    {
        // Both bounds start at 0, an empty range, so the first dated row fails the check below and
        // fills in its month.
        mutable qint64 start = 0;
        mutable qint64 end = 0; // [start, end) is the month named below
        mutable QString name;

        QString operator()(const Transaction* t) const
        {
            const qint64 seconds = t->dateTimeSeconds();
            if (seconds == kNoDate)
                return QString();
            if (seconds < start || seconds >= end) {
                const QDate month = monthOf(seconds);
                // For a row on 15 March 2024 the range runs from 1 March up to 1 April and the
                // name is "2024-03". A row on 2 March then reuses it, while one on 29 February
                // lies below start and converts again.
                start = startOf(month);
                end = startOf(month.addMonths(1));
                name = month.toString(QStringLiteral("yyyy-MM"));
            }
            return name;
        }
    };
    return MonthOfRow();
}

QList<SearchSection> TransactionSearch::search(const Context& context, const QString& text, Fields fields)
{
    const QList<Transaction*> found = context.fetch<Transaction>(
        matcher(context, text, fields),
        [](const Transaction* a, const Transaction* b) { return a->dateTimeSeconds() > b->dateTimeSeconds(); });

    // Newest first, so a month's rows sit together.
    const std::function<QString(const Transaction*)> monthOfRow = monthKey();
    QList<SearchSection> sections;
    QString lastMonth;
    for (Transaction* t : found) {
        const QString month = monthOfRow(t);
        // The isEmpty test is needed for undated rows: their empty key equals the initial
        // lastMonth, so if they come first, no section would be open for the append below.
        if (sections.isEmpty() || month != lastMonth) {
            sections.append(SearchSection{monthOf(t->dateTimeSeconds()), {}});
            lastMonth = month;
        }
        sections.last().rows.append(t);
    }
    return sections;
}

QString TransactionSearch::categoryText(const Transaction* t)
{
    // The order of the tests decides: a split reads as a split even if it is also a transfer or
    // has a category.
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
