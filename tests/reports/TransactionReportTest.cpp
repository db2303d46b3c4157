/*
 * Builds a small in-memory ledger for March 2026 and checks the transaction report at two stages.
 * TransactionReport::build turns the ledger and a settings object into a model of groups, rows and
 * totals, and TransactionReport::draw writes such a model to a PDF, which is read back as text or
 * as placed words. The fixture's SetUp must run first, since the expected sums and names come from
 * its rows. Some drawing tests skip build and pass a hand-filled model, so that they exercise the
 * layout alone. Phone and tablet share most expectations, and the tests spell out where they
 * differ.
 */
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "ReportTestSupport.h"
#include "ScreenshotPage.h"
#include "model/Payee.h"
#include "model/Setting.h"
#include "reports/TransactionReport.h"
#include "reports/TransactionReportDrawing.h"

namespace {

// A month of two chosen accounts and one unchosen: an expense, an income, a
// split over a parent and a child category, a transfer between the chosen
// accounts, one to the unchosen account and an expense outside the range.
class TransactionReportTest : public ReportTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the helpers and the context c used below come from
        // it.
        ReportTest::SetUp();
        // Fixes the clock, so that the "Report Date:" of the drawn page can be compared with the
        // literal "Apr 10, 2026".
        setNow("2026-04-10 09:00:00");
        checking = account(QStringLiteral("Checking"));
        savings = account(QStringLiteral("Savings"));
        wallet = account(QStringLiteral("Wallet"));
        food = category(QStringLiteral("Food"));
        lunch = category(QStringLiteral("Food: Lunch"));
        salary = category(QStringLiteral("Salary"), "INCOME");

        // The one row with both a payee and notes; the by-account test finds it at row 1 of
        // Checking, after the salary of March 1.
        Transaction* market = expense(30, "2026-03-03 12:00:00", food, checking);
        market->setIsClear(true);
        market->setNotes(QStringLiteral("weekly"));
        Payee* payee = c->insert<Payee>();
        payee->setName(QStringLiteral("Market"));
        market->setPayee(payee);
        // Left uncleared on purpose: this row alone accounts for the uncleared total of -12.50,
        // since the other uncleared amounts either cancel out or are not counted.
        expense(12.5, "2026-03-04 12:00:00", lunch, savings);
        income(1000, "2026-03-01 08:00:00", salary, checking)->setIsClear(true);

        // The parent of the split has no category and stays uncleared, while its parts of 50 and
        // 30 carry the categories and are cleared. Reports list the parts and not the parent:
        // counting the 80 as well would raise the expense total from 122.50 to 202.50.
        Transaction* split = expense(80, "2026-03-05 18:00:00", nullptr, checking);
        for (auto [amount, part] : {std::pair{50.0, food}, std::pair{30.0, lunch}}) {
            Transaction* t = expense(amount, "2026-03-05 18:00:00", part, checking);
            t->setIsClear(true);
            t->setParTransaction(split);
        }

        // An uncleared transfer with both ends in chosen accounts. It takes 50 from Checking and
        // adds 50 to Savings, so it adds nothing to the uncleared total.
        Transaction* between = transaction("transfer", 50, "2026-03-10 10:00:00", nullptr, checking);
        between->setIncomeAccount(savings);
        // A cleared transfer whose receiving account is not chosen, which is what makes the
        // cleared totals of phone and tablet differ by 20.
        Transaction* out = transaction("transfer", 20, "2026-03-11 10:00:00", nullptr, checking);
        out->setIncomeAccount(wallet);
        out->setIsClear(true);
        // Lies after the end date used by settings(), so a broken date filter would show up as 99
        // extra in the expenses.
        expense(99, "2026-04-02 10:00:00", food, checking);
    }

    // Makes fresh select objects on every call. They are held by shared pointers, so a test may
    // switch off a choice in its own settings without changing what a later call returns.
    TransactionReportSettings settings(ReportDevice device, bool byAccount) const
    {
        TransactionReportSettings s;
        s.device = device;
        s.startDate = at("2026-03-01");
        // The end carries a time of day, so that transactions during March 31 are still inside the
        // range.
        s.endDate = at("2026-03-31 23:59:59");
        s.byAccount = byAccount;
        s.includeTransfers = true;
        // The wallet is in the list but switched off. It can still appear as the other side of a
        // transfer from a chosen account.
        s.accounts = {std::make_shared<AccountSelect>(AccountSelect{checking, true}),
                      std::make_shared<AccountSelect>(AccountSelect{savings, true}),
                      std::make_shared<AccountSelect>(AccountSelect{wallet, false})};
        for (Category* x : {food, lunch, salary})
            s.categories.append(std::make_shared<CategorySelect>(CategorySelect{x, true, {}, {}}));
        return s;
    }

    static QStringList namesOf(const TransactionReportModel& model)
    {
        QStringList names;
        for (const TransactionReportGroup& g : model.groups)
            names.append(g.name);
        return names;
    }

    // Joins each row's third column and its plain decimal amount, for example "Food -30.00", so
    // that one list comparison checks the order, the label and the sign of a whole group. The
    // third column holds the category or transfer direction when grouped by account, and the
    // account when grouped by category.
    static QStringList thirdsOf(const TransactionReportGroup& group)
    {
        QStringList texts;
        for (const TransactionReportRow& row : group.rows)
            texts.append(row.third + QLatin1Char(' ') + row.amount.decimalText());
        return texts;
    }

    // Filled by SetUp for each test, so renaming an account or category in one test does not reach
    // the next.
    Accounts* checking = nullptr;
    Accounts* savings = nullptr;
    Accounts* wallet = nullptr;
    Category* food = nullptr;
    Category* lunch = nullptr;
    Category* salary = nullptr;
};

TEST_F(TransactionReportTest, ByAccountListsTransfersInBothAccountsWithTheirDirection)
{
    for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
        const TransactionReportModel model = TransactionReport::build(settings(device, true));
        // The transfer between two chosen accounts is fetched for each.
        EXPECT_EQ(model.transactionCount, 8);
        // 30 + 12.50 + 50 + 30: the market, the lunch and the two parts of the split. Transfers
        // are not expenses.
        EXPECT_EQ(model.expenseTotal, money(122.5));
        EXPECT_EQ(model.incomeTotal, money(1000));
        // The lunch gives -12.50, and the open transfer gives -50 in Checking and +50 in Savings.
        EXPECT_EQ(model.unclearedTotal, money(-12.5));
        // The transfer to the unchosen wallet lowers the phone's cleared
        // total; the tablet counts the wallet too, so it nets out.
        EXPECT_EQ(model.clearedTotal, device == ReportDevice::Phone ? money(870) : money(890));

        // The wallet gets a group although it is not chosen, because it receives a transfer from
        // Checking. Its row is not part of the count of 8, which is 6 rows in Checking and 2 in
        // Savings.
        ASSERT_EQ(namesOf(model), (QStringList{QStringLiteral("Checking"), QStringLiteral("Savings"),
                                               QStringLiteral("Wallet")}));
        // Rows run from the oldest date to the newest, and money leaving the account is negative.
        EXPECT_EQ(thirdsOf(model.groups.at(0)),
                  (QStringList{QStringLiteral("Salary 1000.00"), QStringLiteral("Food -30.00"),
                               QStringLiteral("Food -50.00"), QStringLiteral("Food: Lunch -30.00"),
                               QStringLiteral("To Savings -50.00"), QStringLiteral("To Wallet -20.00")}));
        // 1000 - 30 - 50 - 30 - 50 - 20 = 820: unlike the income and expense totals, a group's
        // total includes its transfers.
        EXPECT_EQ(model.groups.at(0).total, money(820));
        EXPECT_EQ(thirdsOf(model.groups.at(1)),
                  (QStringList{QStringLiteral("Food: Lunch -12.50"), QStringLiteral("From Checking 50.00")}));
        // The received 50 less the lunch of 12.50.
        EXPECT_EQ(model.groups.at(1).total, money(37.5));
        EXPECT_EQ(thirdsOf(model.groups.at(2)), QStringList{QStringLiteral("From Checking 20.00")});
        EXPECT_EQ(model.groups.at(0).rows.at(1).payee, QStringLiteral("Market"));
        EXPECT_EQ(model.groups.at(0).rows.at(1).memo, QStringLiteral("weekly"));
        EXPECT_EQ(model.groups.at(0).rows.at(1).date, QStringLiteral("Mar 3, 2026"));
    }
}

TEST_F(TransactionReportTest, ByCategoryPutsEachTransferOnceUnderItsDestination)
{
    for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
        TransactionReportSettings s = settings(device, false);
        const TransactionReportModel model = TransactionReport::build(s);
        // The tablet counts before the transfers join the list.
        EXPECT_EQ(model.transactionCount, device == ReportDevice::Phone ? 7 : 5);
        // Transfer groups are named after the receiving account and sort by name among the
        // categories.
        EXPECT_EQ(namesOf(model), (QStringList{QStringLiteral("Food"), QStringLiteral("Food: Lunch"),
                                               QStringLiteral("Salary"), QStringLiteral("To Savings"),
                                               QStringLiteral("To Wallet")}));
        // With the category as the group's name, the third column shows the account instead. The
        // lunch of March 4 comes before the split part of March 5.
        EXPECT_EQ(thirdsOf(model.groups.at(1)),
                  (QStringList{QStringLiteral("Savings -12.50"), QStringLiteral("Checking -30.00")}));
        // The amount is positive here, because the row is seen from the account that receives the
        // money.
        EXPECT_EQ(thirdsOf(model.groups.at(3)), QStringList{QStringLiteral("XFER From Checking 50.00")});
        EXPECT_EQ(model.groups.at(3).total, money(50));

        // Reverses the order of the groups, so the last name becomes the first. The first build
        // left the flag at its default, which is ascending.
        s.ascending = false;
        EXPECT_EQ(namesOf(TransactionReport::build(s)).first(), QStringLiteral("To Wallet"));
    }
}

TEST_F(TransactionReportTest, TypesAndChoicesLimitTheRows)
{
    TransactionReportSettings s = settings(ReportDevice::Phone, true);
    // Of the March rows only the salary is an income. Transfers are switched off as well, since
    // they would otherwise add to the count.
    s.type = TransactionReportSettings::Type::Income;
    s.includeTransfers = false;
    TransactionReportModel model = TransactionReport::build(s);
    EXPECT_EQ(model.transactionCount, 1);
    EXPECT_EQ(model.incomeTotal, money(1000));
    EXPECT_TRUE(model.expenseTotal.isZero());

    // No category chosen, transfers included: only the chosen accounts' transfers.
    s = settings(ReportDevice::Phone, false);
    // An empty category list leaves no ordinary rows, yet the transfers stay, because they are
    // chosen by account and not by category.
    s.categories.clear();
    model = TransactionReport::build(s);
    EXPECT_EQ(namesOf(model), (QStringList{QStringLiteral("To Savings"), QStringLiteral("To Wallet")}));
}

TEST_F(TransactionReportTest, NoChosenAccountGivesOnePageWithZeroTotals)
{
    TransactionReportSettings s = settings(ReportDevice::Phone, true);
    // The loop variable is a const reference to the pointer, not to the choice behind it, so the
    // flag can be changed in place.
    for (const auto& choice : s.accounts)
        choice->isSelect = false;
    const TransactionReportModel model = TransactionReport::build(s);
    EXPECT_TRUE(model.groups.isEmpty());
    EXPECT_EQ(model.countText(), QStringLiteral("0 Transactions"));

    // A model without groups must still draw a page, so the user gets a report with zero totals
    // rather than no file.
    const ReportOutput output = TransactionReport::draw(model, QString(), target(ReportDevice::Phone));
    ASSERT_TRUE(output.written);
    EXPECT_EQ(output.pageCount, 1);
    const PdfText text = readPdf(output.path);
    ASSERT_EQ(text.pageCount(), 1);
    // One for each of the four totals: expense, income, cleared and uncleared. No group is drawn,
    // so no group total adds a fifth.
    EXPECT_EQ(text.all().count(QStringLiteral("$0.00")), 4);
    EXPECT_TRUE(text.all().contains(QStringLiteral("0 Transactions")));
}

TEST_F(TransactionReportTest, ThePdfReadsBackTitleDateLineTotalsAndGroups)
{
    for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
        const TransactionReportModel model = TransactionReport::build(settings(device, true));
        const ReportOutput output =
            TransactionReport::draw(model, QStringLiteral("Mar 1, 2026 ~ Mar 31, 2026"), target(device));
        ASSERT_TRUE(output.written);
        EXPECT_TRUE(output.path.endsWith(QStringLiteral("/ZentrovaReport_Transaction.pdf")));
        const QString text = readPdf(output.path).all();
        // Takes one sample from each part of the page: title, date line, range, summary totals,
        // count, transfer labels in both directions, a group total and a memo. The streamed text
        // names the one that is absent.
        for (const char* expected : {"Transactions Report", "Report Date:", "Apr 10, 2026", "Generated by Zentrova",
                                     "Mar 1, 2026 ~ Mar 31, 2026", "Total Expense:", "$122.50", "Total Income:",
                                     "$1,000.00", "Total Uncleared:", "- $12.50", "8 Transactions", "To Savings",
                                     "From Checking", "Total:", "$820.00", "weekly"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
}

TEST_F(TransactionReportTest, AGroupPastOnePageRepeatsItsNameAndHeadings)
{
    // The counter only repeats the insert: all 55 rows share one moment in March. With the lunch
    // and the incoming transfer, Savings has 57 rows, enough to run over two page breaks.
    for (int day = 0; day < 55; ++day)
        expense(1, "2026-03-20 10:00:00", food, savings);
    TransactionReportSettings s = settings(ReportDevice::Phone, true);
    const TransactionReportModel model = TransactionReport::build(s);
    // Makes sure that the group expected at the top of the later pages is the long one.
    ASSERT_EQ(model.groups.at(1).name, QStringLiteral("Savings"));

    const ReportOutput output = TransactionReport::draw(model, QString(), target(ReportDevice::Phone));
    const PdfText text = readPdf(output.path);
    ASSERT_EQ(output.pageCount, 3);
    ASSERT_EQ(text.pageCount(), 3);
    // Pages count from 0 here, so this covers the second and third page, where the Savings group
    // goes on. The text is trimmed because extraction may put blank space before the first word.
    for (int page = 1; page < 3; ++page) {
        const QString top = text.pages.at(page).trimmed();
        EXPECT_TRUE(top.startsWith(QStringLiteral("Savings"))) << top.left(80).toStdString();
        EXPECT_TRUE(top.contains(QStringLiteral("Date"))) << page;
        EXPECT_TRUE(top.contains(QStringLiteral("Payee"))) << page;
    }
    // Drawing again replaces the file.
    const ReportOutput again = TransactionReport::draw(TransactionReport::build(settings(ReportDevice::Phone, true)),
                                                       QString(), target(ReportDevice::Phone));
    EXPECT_EQ(again.path, output.path);
    // If the second drawing were added to the first, the file would hold more pages than this
    // drawing reports.
    EXPECT_EQ(readPdf(again.path).pageCount(), again.pageCount);
}

// A group of an account whose name is longer than the page's line keeps the
// name on its header's one line, ending in "…" before the margin, on both
// devices: no second line falls under the header's rule.
TEST_F(TransactionReportTest, ALongAccountNameKeepsItsGroupHeaderOnOneLine)
{
    checking->setAccName(QStringLiteral("Everyday Checking Account at the Community Savings Bank Branch of the "
                                        "Northern District by the River, at the Old Mill Bridge on the Harbour "
                                        "Front Road, by the Corner Shop"));
    for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
        SCOPED_TRACE(device == ReportDevice::Tablet ? "tablet" : "phone");
        const ReportOutput output =
            TransactionReport::draw(TransactionReport::build(settings(device, true)), QString(), target(device));
        ASSERT_TRUE(output.written);
        const QList<PlacedWord> words = wordsOfFirstPage(output.path);
        // The first word of the long name marks the header's line; the later checks measure from
        // its top and left edges.
        const auto first = std::find_if(words.begin(), words.end(),
                                        [](const PlacedWord& w) { return w.text == QLatin1String("Everyday"); });
        ASSERT_NE(first, words.end());
        QStringList header;
        double right = 0;
        for (const PlacedWord& w : words) {
            // Words belong to the same line when their tops differ by less than 3, which allows
            // for small differences between fonts. The left bound drops anything standing before
            // the name.
            if (std::abs(w.top - first->top) < 3 && w.left >= first->left) {
                header << w.text;
                right = std::max(right, w.right);
            }
        }
        // The last word must carry the ellipsis itself, so a name that is simply cut off at the
        // edge would fail.
        EXPECT_TRUE(header.join(QLatin1Char(' ')).endsWith(QChar(0x2026))) << header.join(' ').toStdString();
        EXPECT_LE(right, 590);
        // Looks just below the header, from 3 to 20 under its top and in the left part of the
        // page, for the last words of the name. They would land there if the name wrapped.
        for (const PlacedWord& w : words)
            EXPECT_FALSE(w.top > first->top + 3 && w.top < first->top + 20 && w.left < 300
                         && (w.text == QLatin1String("Corner") || w.text == QLatin1String("Shop")))
                << "\"" << w.text.toStdString() << "\" wrapped under the header";
    }
}

// Totals in the millions beside the captions and the count of ten thousand
// transactions: on both devices each total ends a gap before what stands to
// its right (shrunk to fit where its size does not) and reads back whole.
TransactionReportModel totalsInTheMillions()
{
    // Filled by hand and left without groups, so the page holds just the summary. The amounts are
    // chosen for their width and are not derived from each other: income less expense is not
    // cleared plus uncleared.
    TransactionReportModel model;
    model.expenseTotal = Money::fromAmount(9876543.21);
    model.incomeTotal = Money::fromAmount(8765432.10);
    model.clearedTotal = Money::fromAmount(-1444069.23);
    model.unclearedTotal = Money::fromAmount(-7654321.98);
    model.transactionCount = 10520;
    return model;
}

TEST_F(TransactionReportTest, TotalsInTheMillionsKeepAGapBeforeWhatStandsBesideThem)
{
    const TransactionReportModel model = totalsInTheMillions();
    for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
        SCOPED_TRACE(device == ReportDevice::Tablet ? "tablet" : "phone");
        const ReportOutput output = TransactionReport::draw(model, QString(), target(device));
        ASSERT_TRUE(output.written);
        const QString page = readPdf(output.path).pages.value(0);
        // The minus is followed by a space, then the sign. At least one space must separate the
        // total from the count; without a gap the two numbers would read as one. The count itself
        // has no thousands separator.
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("- \\$1,444,069\\.23 +10520 Transactions"))))
            << page.toStdString();

        const QList<PlacedWord> words = wordsOfFirstPage(output.path);
        // The negative totals are searched without their minus, which the space turns into a word
        // of its own.
        for (const char* total : {"$9,876,543.21", "$8,765,432.10", "$1,444,069.23", "$7,654,321.98"}) {
            SCOPED_TRACE(total);
            const auto figure = std::find_if(words.begin(), words.end(),
                                             [&](const PlacedWord& w) { return w.text == QLatin1String(total); });
            ASSERT_NE(figure, words.end());
            // The next word to its right on its line, or the page's right margin.
            double next = 590;
            for (const PlacedWord& w : words) {
                if (std::abs(w.top - figure->top) < 3 && w.left > figure->left)
                    next = std::min(next, w.left - 4);
            }
            EXPECT_LE(figure->right, next);
        }
    }
}

// A sign written right to left reads on the report's page as on screen: the
// minus, the sign and then the digits, from left to right, on both devices.
TEST_F(TransactionReportTest, ASignWrittenRightToLeftKeepsTheMinusBeforeItAndTheDigitsAfterIt)
{
    Setting* row = c->insert<Setting>();
    row->setCurrency(QString::fromUtf8("\xD9\x84.\xD8\xAF - Libyan Dinar"));
    // The sign is taken from the shared zvnc object when money is written, so it must be set
    // before the report is drawn.
    zvnc.setCurrenyStrBySettings(row);
    const TransactionReportModel model = totalsInTheMillions();
    for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
        SCOPED_TRACE(device == ReportDevice::Tablet ? "tablet" : "phone");
        const ReportOutput output = TransactionReport::draw(model, QString(), target(device));
        ASSERT_TRUE(output.written);
        const QList<PlacedWord> words = wordsOfFirstPage(output.path);
        // Searches by containing rather than equal text, because the extraction may join the
        // digits to something beside them.
        const auto digits = std::find_if(words.begin(), words.end(), [](const PlacedWord& w) {
            return w.text.contains(QLatin1String("7,654,321.98"));
        });
        ASSERT_NE(digits, words.end());
        // The words of its figure: those on its line up to a gap of a space.
        QList<PlacedWord> figure{*digits};
        // Collects the figure from right to left. Each pass puts in front any word that ends less
        // than 6 before the current first one, and the loop stops after a pass that adds nothing.
        // Repeating is needed because the words may be listed in an order other than left to
        // right. A word already taken lies to the right of the new edge, so it is not taken twice.
        for (bool grew = true; grew;) {
            grew = false;
            for (const PlacedWord& w : words) {
                if (std::abs(w.top - digits->top) < 3 && w.right <= figure.first().left
                    && figure.first().left - w.right < 6) {
                    figure.prepend(w);
                    grew = true;
                }
            }
        }
        QStringList read;
        for (const PlacedWord& w : figure)
            read << w.text;
        // Guards the access to the last word but one below, and prints the words found when the
        // figure did not hold together.
        ASSERT_GE(figure.size(), 2) << read.join(u'|').toStdString();
        EXPECT_EQ(figure.first().text, QStringLiteral("-")) << read.join(u'|').toStdString();
        // The sign must be its own word directly before the digits. Since the first word must be
        // exactly a minus, these checks together pass only with three words or more.
        EXPECT_TRUE(figure.at(figure.size() - 2).text.contains(QChar(0x0644))) << read.join(u'|').toStdString();
        EXPECT_TRUE(figure.last().text.endsWith(QLatin1String("7,654,321.98"))) << read.join(u'|').toStdString();
    }
}

// The ledger at its extremes: names, payees and memos of 60 letters and
// rows of ±9,999,999.99, in dollars and in a sign written right to left, on
// both devices. No word of a page is drawn over another (the amount laid
// out first, the memo in the room it leaves) and every figure reads whole.
TEST_F(TransactionReportTest, LongNamesBesideFiguresInTheMillionsAreNeverDrawnOverEachOther)
{
    checking->setAccName(sixtyLetters("Everyday Checking"));
    food->setCategoryName(sixtyLetters("Groceries and Dining Out"));
    Payee* mall = c->insert<Payee>();
    mall->setName(sixtyLetters("Mall of the Emirates Downtown"));
    // Two sizes of amount with the same long payee and memo, so the room left for the memo is
    // tested beside figures of different value.
    for (double amount : {9999999.99, 5000000.0}) {
        Transaction* t = expense(amount, "2026-03-06 12:00:00", food, checking);
        t->setPayee(mall);
        t->setNotes(sixtyLetters("Saving up for the summer holiday by the sea"));
    }
    income(9999999.99, "2026-03-07 12:00:00", salary, checking)->setNotes(sixtyLetters("the bonus of the year"));
    for (const QString& currency : extremeCurrencies()) {
        // Switches the currency before build and draw, so that the figures are measured and
        // written with the sign under test.
        showMoneyIn(currency);
        for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
            for (bool byAccount : {true, false}) {
                SCOPED_TRACE(QStringLiteral("%1, %2, by %3")
                                 .arg(currency, device == ReportDevice::Tablet ? "tablet" : "phone",
                                      byAccount ? "account" : "category")
                                 .toStdString());
                const ReportOutput output = TransactionReport::draw(TransactionReport::build(settings(device, byAccount)),
                                                                    QString(), target(device));
                ASSERT_TRUE(output.written);
                // The helper returns a description of the faults it finds, so a failure prints
                // which words are wrong, not merely that some are.
                EXPECT_EQ(wordFaultsOf(output.path), "");
                const QString all = readPdf(output.path).all();
                // Overlap alone would not reveal a figure that was shortened to fit, so the digits
                // are also looked for in full. The sign is left out, as it changes with the
                // currency.
                for (const char* whole : {"9,999,999.99", "5,000,000.00"})
                    EXPECT_TRUE(all.contains(QLatin1String(whole))) << whole;
            }
        }
    }
}

// Rows taller than what is left of their page: an income of 3,200.00 with a
// memo of 2,000 letters and an expense with a payee of 200 letters and such a
// memo, below twenty short rows. On both devices and in both groupings each
// keeps its date, figure and first words on its first line, on the page where
// it starts, and its memo and payee go on on the next page word for word; the
// figures on the pages add up to each group's printed total.
TEST_F(TransactionReportTest, ARowTallerThanItsPageKeepsItsFigureAndGoesOnOnTheNextPage)
{
    // Amounts from 1 to 20, 210 in all, push the long rows down the page, so that their text has
    // to break across pages.
    for (int n = 0; n < 20; ++n)
        expense(1 + n, "2026-03-02 09:00:00", food, checking);
    // Numbered words make each one distinct, so a word lost or out of order at a page break can be
    // told apart.
    const QString memo = numberedWords("memo", 2000);
    const QString note = numberedWords("note", 2000);
    const QString payeeName = numberedWords("payee", 200);
    Transaction* pay = income(3200, "2026-03-08 09:00:00", salary, checking);
    pay->setNotes(memo);
    Payee* payee = c->insert<Payee>();
    payee->setName(payeeName);
    Transaction* shop = expense(45.67, "2026-03-09 09:00:00", food, checking);
    shop->setPayee(payee);
    shop->setNotes(note);

    for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
        for (bool byAccount : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1, by %2")
                             .arg(device == ReportDevice::Tablet ? "tablet" : "phone", byAccount ? "account" : "category")
                             .toStdString());
            const TransactionReportModel model = TransactionReport::build(settings(device, byAccount));
            const ReportOutput output = TransactionReport::draw(model, QString(), target(device));
            ASSERT_TRUE(output.written);
            EXPECT_EQ(wordFaultsOf(output.path), "");
            const PdfText text = readPdf(output.path);
            EXPECT_EQ(text.pageCount(), output.pageCount);
            EXPECT_EQ(wordsMissingOrOutOfOrder(memo, text.all()), "");
            EXPECT_EQ(wordsMissingOrOutOfOrder(note, text.all()), "");
            EXPECT_EQ(wordsMissingOrOutOfOrder(payeeName, text.all()), "");

            // Each group's rows, then its "Total:", in reading order.
            const QList<FigureLine> lines = figureLinesOf(output.path);
            int rows = 0;
            Money groupRows;
            QList<Money> groupTotals;
            for (const FigureLine& line : lines) {
                // The colon tells a group's total from the captions of the summary, such as "Total
                // Expense:", which the other branch leaves out by looking for "Total" followed by
                // a space.
                if (line.text.startsWith(QLatin1String("Total:"))) {
                    ASSERT_EQ(line.figures.size(), 1) << line.text.toStdString();
                    EXPECT_EQ(groupRows, line.figures.first()) << "rows before " << line.text.toStdString();
                    groupTotals.append(line.figures.first());
                    // The sum starts again at zero for the next group.
                    groupRows = Money();
                } else if (!line.text.contains(QLatin1String("Total "))) {
                    rows += int(line.figures.size());
                    for (Money figure : line.figures)
                        groupRows += figure;
                }
            }
            QList<Money> printed;
            int modelRows = 0;
            // Keyed by the transaction, so the date text expected for the two long rows can be
            // looked up whatever group they landed in.
            QHash<const Transaction*, QString> dates;
            for (const TransactionReportGroup& group : model.groups) {
                printed.append(group.total);
                modelRows += int(group.rows.size());
                for (const TransactionReportRow& row : group.rows)
                    dates.insert(row.transaction, row.date);
            }
            EXPECT_EQ(groupTotals, printed);
            // Catches what sums can miss: two wrong figures that cancel out, or a row of zero.
            EXPECT_EQ(rows, modelRows);

            // The long rows' first lines: date, figure and first memo word together.
            for (const Transaction* t : {pay, shop}) {
                const QString first = (t == pay ? memo : note).section(QLatin1Char(' '), 0, 0);
                const QString figure = t == pay ? QStringLiteral("$3,200.00") : QStringLiteral("- $45.67");
                // Lines starting with "Total" are passed over, so that a total of the same amount
                // is not mistaken for the row.
                const auto line = std::find_if(lines.begin(), lines.end(), [&](const FigureLine& l) {
                    return l.text.contains(figure) && !l.text.startsWith(QLatin1String("Total"));
                });
                ASSERT_NE(line, lines.end()) << figure.toStdString();
                EXPECT_TRUE(line->text.contains(first)) << line->text.toStdString();
                EXPECT_TRUE(line->text.contains(dates.value(t))) << line->text.toStdString();
            }
        }
    }
}

// Page 1 of the tablet's report with those totals, as poppler draws it, when
// ZV_SCREENSHOT_DIR is set.
class TransactionReportPictures : public PictureTest<TransactionReportTest> {};

TEST_F(TransactionReportPictures, TotalsInTheMillionsOnTheTablet)
{
    // The range is plain text handed to draw; it does not have to match any transaction, as the
    // model has none.
    const ReportOutput output = TransactionReport::draw(totalsInTheMillions(), QStringLiteral("Dec 1, 2026 ~ Dec 31, 2026"),
                                                        target(ReportDevice::Tablet));
    ASSERT_TRUE(output.written);
    QProcess pdftoppm;
    // Renders the first page alone at 144 dpi. With -singlefile no page number is added to the
    // name, and pdftoppm appends ".png" to the path given here without an extension.
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-f"), QStringLiteral("1"),
                    QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"),
                    output.path, QDir(screenshotDir()).filePath(QStringLiteral("tablet-transaction-report-totals"))});
    // Also false when the program cannot be started, for example when it is not installed, so the
    // exit code is read only after a real run. The limit is 30 seconds.
    ASSERT_TRUE(pdftoppm.waitForFinished(30000));
    EXPECT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
}

} // namespace
