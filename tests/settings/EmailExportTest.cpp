// The e-mail export: the form's range, choices and queries, the whole mail of
// each format against expected files, and both screens driven as a user would.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <tuple>

#include "FakeMailComposer.h"
#include "FileSizeLimit.h"
#include "Moments.h"
#include "ScreenshotPage.h"
#include "SystemTempFolder.h"
#include "WindowClicks.h"
#include "kit/AlertView.h"
#include "kit/DatePicker.h"
#include "kit/DesktopMailComposer.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/PickerView.h"
#include "kit/SegmentedControl.h"
#include "kit/TableView.h"
#include "kit/Window.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Transaction.h"
#include "screens/ScreenSessionFixture.h"
#include "services/TransactionExport.h"
#include "settings/CurrencyTable.h"
#include "settings/EmailViewController.h"
#include "settings/ipad_EmailViewController.h"

namespace {

// Reads a file from the test program's Qt resources. A name that cannot be opened is only recorded
// as a failure, because a function that returns a value cannot use ASSERT. The caller then gets an
// empty array, and its own comparison fails as well unless it expects nothing.
QByteArray expectedFile(const char* name)
{
    QFile file(QStringLiteral(":/expected/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Keeps the attachments' order, so a comparison with a list of names checks the order of the files
// as well as their names.
QStringList namesOf(const QList<MailAttachment>& attachments)
{
    QStringList names;
    for (const MailAttachment& a : attachments)
        names.append(a.fileName);
    return names;
}

// The files' rows as Python's csv module reads them, one list per file.
QJsonArray csvFilesByPython(const QStringList& paths)
{
    // A second, independent reader of CSV judges the files, so the quoting is not checked by code
    // that shares the exporter's view of it. python3 must be on the path of the machine that runs
    // the tests.
    QProcess reader;
    // Arguments after the script given to -c reach it as sys.argv[1:], hence the paths at the end.
    // Opening with newline='' leaves the line breaks inside quoted fields to the csv module, so a
    // memo of two lines stays one field of one row.
    reader.start(QStringLiteral("python3"),
                 QStringList{QStringLiteral("-c"),
                             QStringLiteral("import csv, json, sys\n"
                                            "files = []\n"
                                            "for path in sys.argv[1:]:\n"
                                            "    with open(path, newline='', encoding='utf-8') as f:\n"
                                            "        files.append(list(csv.reader(f)))\n"
                                            "print(json.dumps(files))\n")}
                     + paths);
    // The -1 waits without a time limit. If python3 cannot start, this check reports why, the
    // output is empty and parses to an empty array, and the caller's check of the file count stops
    // its test.
    EXPECT_TRUE(reader.waitForFinished(-1)) << reader.errorString().toStdString();
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
}

// A small ledger around Sunday 13 December 2026, 10:00.
class EmailExportTest : public ScreenSessionTest
{
protected:
    // The clock is fixed before any form is made, because the default range and the date in the
    // file names follow from it. Each entry below stands for one case of the export, and many
    // tests count on the exact amounts, times and order, so a new entry changes their expected
    // rows and files.
    void SetUp() override
    {
        ScreenSessionTest::SetUp();
        Clock::setFixedNow(at("2026-12-13 10:00:00"));
        zvnc.setCurrenyStrBySettings(nullptr);
        cash = account("Cash");
        checking = account("Checking");
        savings = account("Savings");
        groceries = category("Food: Groceries");
        rent = category("Rent");
        salary = category("Salary");

        Transaction* milk = add("expense", 12.5, "2026-12-12 18:20:00", groceries, checking, "Grocer", "milk");
        milk->setIsClear(true);
        add("income", 2500, "2026-12-10 09:00:00", salary, checking, "ACME, Inc.", "bonus \"Q4\"");
        Transaction* toSavings = add("transfer", 100, "2026-12-09 08:00:00", nullptr, checking, nullptr, "");
        // add() has already put Checking on the expense side, as it does for every type but
        // income. Setting the income side gives the transfer its second account, so it shows up in
        // the exports of both Checking and Savings.
        toSavings->setIncomeAccount(savings);
        // A split of 30 over two categories: the parent keeps no category.
        Transaction* split = add("expense", 30, "2026-12-08 12:00:00", nullptr, checking, "Market", "");
        // The parts add up to the parent's 30 and point to it through setParTransaction. Exports
        // are expected to list 20 and 10 and never the 30, which would count the money twice. The
        // angle brackets in the second memo show whether the HTML table escapes its text.
        for (auto [amount, part, memo] : {std::tuple{20.0, groceries, "bread"}, std::tuple{10.0, rent, "stall <fee>"}}) {
            Transaction* t = add("expense", amount, "2026-12-08 12:00:00", part, checking, "Market", memo);
            t->setIsClear(true);
            t->setParTransaction(split);
        }
        // One second before the default range begins at 2026-12-07 00:00:00, so it must appear in
        // no export that uses that range.
        add("expense", 99, "2026-12-06 23:59:59", groceries, checking, nullptr, "before the range");
        // Later than the fixed time of 10:00 on the same day, so it is exported only because the
        // range runs to the end of today and not to the present moment. The line break in its memo
        // tests the quoting of the CSV.
        add("expense", 45.99, "2026-12-13 23:00:00", rent, savings, nullptr, "last\nminute");
    }

    Category* category(const char* name)
    {
        auto* c = context.insert<Category>();
        c->setCategoryName(QString::fromUtf8(name));
        return c;
    }
    // Makes one transaction in the test's context. The account goes to the income side for
    // "income" and to the expense side for any other type, so a transfer needs its receiving
    // account set by the caller. A null category is passed on as it is.
    Transaction* add(const char* type, double amount, const char* when, Category* cat, Accounts* acc, const char* payee,
                     const char* notes)
    {
        auto* t = context.insert<Transaction>();
        t->setTransactionType(QString::fromLatin1(type));
        t->setAmount(amount);
        t->setDateTime(at(when));
        t->setCategory(cat);
        t->setNotes(QString::fromUtf8(notes));
        if (QLatin1String(type) == QLatin1String("income"))
            t->setIncomeAccount(acc);
        else
            t->setExpenseAccount(acc);
        // Each call makes a payee of its own, even for a name used before: the split and its two
        // parts have three payees called "Market". A null name leaves the transaction without a
        // payee.
        if (payee) {
            auto* p = context.insert<Payee>();
            p->setName(QString::fromUtf8(payee));
            t->setPayee(p);
        }
        return t;
    }
    // The form as a screen sets it up when its view loads.
    EmailExportForm loadedForm()
    {
        // Both calls are needed before the form is used, in this order: the range first, then the
        // data the choices are made from. Tests that work without a screen start here.
        EmailExportForm form(session);
        form.initMemoryDefine();
        form.getDataSouce();
        return form;
    }
    static QStringList notesOf(const QList<Transaction*>& list)
    {
        // Writes each transaction as its amount, a space and its memo. The amount has no trailing
        // zeros, so 12.5 with "milk" gives "12.5 milk", and the transfer of 100 without a memo
        // gives "100 " with the space kept.
        QStringList notes;
        for (const Transaction* t : list)
            notes.append(QStringLiteral("%1 %2").arg(t->amount()).arg(t->notes()));
        return notes;
    }

    // SetUp fills these pointers anew for every test, since each test runs on a fixture object of
    // its own.
    Accounts* cash = nullptr;
    Accounts* checking = nullptr;
    Accounts* savings = nullptr;
    Category* groceries = nullptr;
    Category* rent = nullptr;
    Category* salary = nullptr;
};

} // namespace

TEST_F(EmailExportTest, TheDefaultRangeIsTheLastSevenDaysTodayIncluded)
{
    // With now at 10:00 on 13 December, the range starts six days back at midnight and ends in the
    // last second of today: the 7th to the 13th, both included, makes seven days.
    EmailExportForm form = loadedForm();
    EXPECT_EQ(text(form.startDate), "2026-12-07 00:00:00");
    EXPECT_EQ(text(form.endDate), "2026-12-13 23:59:59");
    EXPECT_EQ(form.startDateText(false), QStringLiteral("Dec 7, 2026"));
    EXPECT_EQ(form.endDateText(false), QStringLiteral("Dec 13, 2026")); // at first today as a date
    // The argument decides whether today is written as a word: the same end date reads "Dec 13,
    // 2026" with false and "Today" with true.
    EXPECT_EQ(form.endDateText(true), QStringLiteral("Today"));
    EXPECT_EQ(form.subject(), QStringLiteral("Transaction Data: Dec 7, 2026 - Dec 13, 2026"));
    EXPECT_EQ(form.segIndex, EmailExportForm::Csv);

    // A range already there stays: the tablet's page keeps it between visits.
    form.startDate = at("2026-11-01");
    form.initMemoryDefine();
    EXPECT_EQ(text(form.startDate), "2026-11-01 00:00:00");
}

TEST_F(EmailExportTest, ATemplateIsChosenForEachCategoryAndAccountChoice)
{
    // The four cases cover each combination of a category chosen or not and an account chosen or
    // not, as each combination has a query template of its own.
    EmailExportForm form = loadedForm();
    const struct
    {
        Category* category;
        Accounts* account;
        const char* name;
        QStringList rows; // newest first; a split once, through its parts
    } cases[] = {
        {nullptr, nullptr, "iPad_fetchTransactionByDateSplit",
         {"45.99 last\nminute", "12.5 milk", "2500 bonus \"Q4\"", "100 ", "20 bread", "10 stall <fee>"}},
        {groceries, nullptr, "iPad_fetchTranscationByCategoryWithDate", {"12.5 milk", "20 bread"}},
        {nullptr, savings, "iPad_fetchTranscationByAccountWithDateSplit", {"45.99 last\nminute", "100 "}},
        {rent, checking, "iPad_fetchTranscationByAccountCategoryWithDateAll", {"10 stall <fee>"}},
    };
    // The rows follow from the ledger in SetUp. Savings lists the transfer because it is the
    // receiving account. Rent with Checking finds only the 10 of the split, as the 45.99 of rent
    // was paid from Savings. The 99 of 6 December is in none of the lists.
    for (const auto& x : cases) {
        SCOPED_TRACE(x.name);
        // The category reaches transactions() through the form alone, while the account is passed
        // as an argument, so the form must be set before the query runs.
        form.category = x.category;
        form.accounts = x.account;
        EXPECT_EQ(EmailExportForm::templateName(EmailExportForm::templateFor(x.category, x.account)),
                  QLatin1String(x.name));
        // The split's parts share their moment and keep the order they were made in.
        EXPECT_EQ(notesOf(form.transactions(x.account)), x.rows);
    }
}

TEST_F(EmailExportTest, AWholeExportMatchesTheExpectedFiles)
{
    // Gives the test a temporary folder of its own, so that the check for leftover files below
    // sees only what this export wrote.
    SystemTempFolder temp;
    EmailExportForm form = loadedForm();
    QString error;

    // One form makes all three formats in turn, so this also shows that a mail leaves the form fit
    // for the next one.
    const std::optional<MailMessage> csv = form.mail(EmailExportForm::Csv, &error);
    ASSERT_TRUE(csv) << error.toStdString();
    EXPECT_EQ(csv->subject, QStringLiteral("Transaction Data: Dec 7, 2026 - Dec 13, 2026"));
    EXPECT_TRUE(csv->bodyIsHTML);
    EXPECT_EQ(csv->body, TransactionExport::kCsvMessageBody);
    ASSERT_EQ(namesOf(csv->attachments), QStringList{"Zentrova_data_20261213.csv"});
    EXPECT_EQ(csv->attachments[0].mimeType, QStringLiteral("text/csv"));
    // Compares every byte, so a change to the columns, quoting, line ends or number format has to
    // be made in the expected file too.
    EXPECT_EQ(csv->attachments[0].data, expectedFile("export.csv"));

    // A short table is the message's own text; its file is gone.
    const std::optional<MailMessage> html = form.mail(EmailExportForm::Html, &error);
    ASSERT_TRUE(html) << error.toStdString();
    EXPECT_TRUE(html->attachments.isEmpty());
    EXPECT_FALSE(html->bodyFile);
    EXPECT_EQ(html->body, expectedFile("export.html"));
    EXPECT_TRUE(temp.entries().isEmpty()) << temp.entries().join(QLatin1Char(' ')).toStdString();

    const std::optional<MailMessage> qif = form.mail(EmailExportForm::Qif, &error);
    ASSERT_TRUE(qif) << error.toStdString();
    EXPECT_EQ(qif->body, TransactionExport::kQifMessageBody);
    ASSERT_EQ(namesOf(qif->attachments),
              (QStringList{"Cash_20261213.qif", "Checking_20261213.qif", "Savings_20261213.qif"}));
    // Cash has no transactions, yet it still gets a file, which holds the header alone. The space
    // after "Bank" is part of the expected text.
    EXPECT_EQ(qif->attachments[0].data, QByteArray("!Type:Bank "));
    EXPECT_EQ(qif->attachments[1].data, expectedFile("Checking.qif"));
    EXPECT_EQ(qif->attachments[2].data, expectedFile("Savings.qif"));
    EXPECT_EQ(qif->attachments[2].mimeType, QStringLiteral("qif"));
    // The working file keeps the last account's text.
    QFile working(documentsFile(QStringLiteral("ZentrovaData.qif")));
    // All accounts are written through this one file in the documents folder, each replacing the
    // text before it. Savings comes last, so its text is what remains.
    ASSERT_TRUE(working.open(QIODevice::ReadOnly));
    EXPECT_EQ(working.readAll(), expectedFile("Savings.qif"));
}

// The mail program is handed a short HTML export as it is handed the CSV and
// QIF ones; a long one, whose text no mail program can be handed, waits in a
// file of the temporary folder and the message is saved, saying why. Both
// from the screen's Next, clicked through the window.
TEST_F(EmailExportTest, AShortHtmlExportGoesToTheMailProgramAndALongOneIsSaved)
{
    SystemTempFolder temp;
    Window window;
    auto* screen = new EmailViewController(session);
    QList<QStringList> launches;
    // The composer is the real one, with only the start of the program replaced: the function
    // records the arguments and answers true, so no mail program opens during the test. Messages
    // it cannot hand over are saved in the documents folder given first.
    DesktopMailComposer desktop(documents(), &Clock::now, QStringLiteral("/usr/bin/xdg-email"),
                                [&](const QString&, const QStringList& arguments) {
                                    launches.append(arguments);
                                    return true;
                                });
    screen->mailComposer = &desktop;
    // The screen is pushed over an empty page, and the presses below go through its bar button in
    // the window, so the button's wiring is tested together with the export.
    auto* navigation = new NavigationController(new ViewController);
    window.setRootViewController(navigation);
    window.show();
    navigation->push(screen, false);
    settle();
    screen->segFilter->tapSegment(EmailExportForm::Html);
    clickThroughTheWindow(screen->navigationItem()->rightBarButton());
    settle();
    EXPECT_EQ(alertText(), QString());
    ASSERT_EQ(launches.size(), 1);
    const QStringList& handed = launches[0];
    // The text handed over is the argument right after "--body". Without this check, an absent
    // option would give -1, and the line below would quietly read the first argument.
    ASSERT_GE(handed.indexOf(QStringLiteral("--body")), 0);
    const QString body = handed.at(handed.indexOf(QStringLiteral("--body")) + 1);
    // The memos must arrive as a reader sees them, with plain quotes and angle brackets: the mail
    // program gets the text of the table and not its HTML, where they are written as entities.
    for (const char* shown : {"bonus \"Q4\"", "stall <fee>", "Dec 12, 2026"})
        EXPECT_TRUE(body.contains(QString::fromUtf8(shown))) << shown;

    // Five hundred memos of 5,000 letters: 2.5 MB of table.
    for (int n = 0; n < 500; ++n)
        add("expense", 1, "2026-12-11 10:00:00", groceries, cash, nullptr, QByteArray(5000, 'm').constData());
    // Forgets the first launch, so that the check for no launches speaks of the second press
    // alone.
    launches.clear();
    clickThroughTheWindow(screen->navigationItem()->rightBarButton());
    settle();
    EXPECT_TRUE(launches.isEmpty());
    EXPECT_TRUE(alertText().startsWith(
        QStringLiteral("Mail: The message is too long to hand to the mail program, so the message was saved as\n")))
        << alertText().toStdString();
    AlertView::topAlert()->dismiss();
    EXPECT_EQ(QDir(documents()).entryList({QStringLiteral("*.eml")}).size(), 1);

    // The long body waits in a file of the temporary folder, readable by its
    // owner alone; not in the documents folder, which the backup takes whole.
    QString error;
    // Makes the same mail again straight from the screen's form, because the message made by the
    // button press has gone to the composer and cannot be looked at here.
    std::optional<MailMessage> html = screen->form.mail(EmailExportForm::Html, &error);
    ASSERT_TRUE(html) << error.toStdString();
    ASSERT_TRUE(html->bodyFile);
    EXPECT_TRUE(html->body.isEmpty());
    // The body itself is empty, so bodySize() has to count the file. Callers that need the length
    // or the text must use bodySize() and wholeBody(), which work for both kinds of message.
    EXPECT_GT(html->bodySize(), EmailExportForm::kLongestBodyInTheMessage);
    const QFileInfo bodyFile(html->bodyFile->fileName());
    EXPECT_EQ(bodyFile.absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
    // The name holds the process id and six characters that vary, which keeps the files of two
    // running programs or two exports apart.
    const QRegularExpression bodyName(
        QStringLiteral("^zentrova-export-%1-\\w{6}\\.html$").arg(QCoreApplication::applicationPid()));
    EXPECT_TRUE(bodyName.match(bodyFile.fileName()).hasMatch()) << bodyFile.fileName().toStdString();
    EXPECT_FALSE(bodyFile.permissions()
                 & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    EXPECT_TRUE(html->wholeBody().contains(QByteArray(5000, 'm')));
    // It goes with the last copy of the mail.
    std::optional<MailMessage> copy = html;
    // Copies share one body file, so letting go of the first must leave it in place for the
    // second. Only when the second goes too is the file removed.
    html.reset();
    EXPECT_TRUE(QFile::exists(bodyFile.filePath()));
    copy.reset();
    EXPECT_FALSE(QFile::exists(bodyFile.filePath()));
}

// A table longer than the message holds has more text than a mail program
// takes (128 KiB), even when each row holds the least text a row can.
TEST_F(EmailExportTest, ATableLongerThanTheMessageHoldsHasMoreTextThanAMailProgramTakes)
{
    // Each row gets only a type, a tiny amount and a date, with no category, payee, account or
    // memo. Such rows have the most markup for the least text, which is the hardest case for the
    // limit.
    QList<Transaction*> rows;
    for (int n = 0; n < 200; ++n) {
        auto* t = context.insert<Transaction>();
        t->setTransactionType(QStringLiteral("expense"));
        t->setAmount(0.01);
        t->setDateTime(at("2026-12-11 10:00:00"));
        rows.append(t);
    }
    const TransactionExport exporter(zvnc, documents());
    // Gives the size of the table in bytes and the length of the text left once the markup is
    // taken away, for the first count rows.
    const auto sizes = [&](qsizetype count) {
        const QByteArray html = exporter.htmlBody(rows.mid(0, count));
        return std::pair{html.size(), QTextDocumentFragment::fromHtml(QString::fromUtf8(html)).toPlainText().size()};
    };
    const auto [html100, text100] = sizes(100);
    const auto [html200, text200] = sizes(200);
    // The difference between 200 and 100 rows cancels the heading and everything else that occurs
    // once, leaving the cost of 100 rows. Dividing by 100.0 keeps the fraction.
    const double htmlPerRow = (html200 - html100) / 100.0;
    const double textPerRow = (text200 - text100) / 100.0;
    // The limit divided by the bytes per row gives the rows that still fit in the message, and
    // those rows times their letters must exceed 131,072. If a row took 400 bytes and held 40
    // letters, 3,276.8 rows would be needed, so the limit would have to lie above 1,310,720 bytes.
    EXPECT_GT(EmailExportForm::kLongestBodyInTheMessage / htmlPerRow * textPerRow, 128 * 1024)
        << htmlPerRow << " bytes of table and " << textPerRow << " letters of text a row";
}

// A spreadsheet keeps every character of a field: the amounts of a CSV hold
// the sign and the figure alone, with no invisible direction marks or
// no-break space, whatever the script of the sign.
TEST_F(EmailExportTest, CsvAmountsHoldOnlyTheSignAndTheFigureInEveryScript)
{
    // Ties the money texts to the session's settings, because the loop below changes the currency
    // there and expects the next export to use the new sign without another call.
    zvnc.setCurrenyStrBySettings(session.settings);
    EmailExportForm form = loadedForm();
    const CurrencyTable& table = CurrencyTable::shared();
    ASSERT_TRUE(QDir(documents()).mkdir(QStringLiteral("signs")));
    QStringList symbols;
    QStringList paths;
    for (int row = 0; row < table.count(); ++row) {
        const QString symbol = table.symbolArray().at(row);
        // Signs of plain ASCII, such as "$" or "KM", bring no direction marks with them and are
        // skipped. A sign shared by several currencies is tried once.
        const bool ascii = std::all_of(symbol.begin(), symbol.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (ascii || symbols.contains(symbol))
            continue;
        // The setting stores the whole text of a currency, such as "€ - Euro", while the exported
        // amounts carry only the sign in front.
        session.settings->setCurrency(table.currencyNameArray().at(row));
        QString error;
        const std::optional<MailMessage> csv = form.mail(EmailExportForm::Csv, &error);
        ASSERT_TRUE(csv && csv->attachments.size() == 1) << error.toStdString();
        // The number of paths so far names the file: 0.csv, 1.csv and so on. Files and signs are
        // appended together, so the same index finds both after the reading.
        const QString path = documentsFile(QStringLiteral("signs/%1.csv").arg(paths.size()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(csv->attachments[0].data) > 0);
        symbols.append(symbol);
        paths.append(path);
    }
    // Guards the filter above: if it let too few signs through, the checks below would pass while
    // testing next to nothing.
    ASSERT_GE(symbols.size(), 40); // the Arabic, Bengali, Cyrillic, Devanagari ... signs

    // One run of Python reads all the files, which saves starting a process for each sign.
    const QJsonArray files = csvFilesByPython(paths);
    ASSERT_EQ(files.size(), symbols.size());
    for (qsizetype i = 0; i < symbols.size(); ++i) {
        const QJsonArray rows = files[i].toArray();
        // A heading and the six transactions of the default range. The memo with a line break must
        // not add an eighth row.
        ASSERT_EQ(rows.size(), 7) << symbols[i].toStdString();
        // The sign is escaped because it may hold characters with a meaning in a pattern, such as
        // a full stop. After it come at most one ordinary space, digits grouped by commas and two
        // decimals: 2500 in euros may read "€2,500.00" or "€ 2,500.00". The pattern must cover the
        // whole field, so an extra character anywhere fails.
        const QRegularExpression amount(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(symbols[i]) + QStringLiteral(" ?\\d{1,3}(,\\d{3})*\\.\\d\\d")));
        // Starts at 1 to pass over the heading; the amount is the fourth column. A failure prints
        // the field's bytes in hex, since the marks looked for are invisible as text.
        for (qsizetype r = 1; r < rows.size(); ++r) {
            const QString field = rows[r].toArray().at(3).toString();
            EXPECT_TRUE(amount.match(field).hasMatch())
                << symbols[i].toStdString() << ": " << field.toUtf8().toHex(' ').toStdString();
        }
    }
}

TEST_F(EmailExportTest, QifGoesOutOneFilePerAccountEachWithItsOwnTransactions)
{
    EmailExportForm form = loadedForm();
    QString error;

    form.category = groceries; // all accounts, one category
    std::optional<MailMessage> mail = form.mail(EmailExportForm::Qif, &error);
    ASSERT_TRUE(mail);
    ASSERT_EQ(mail->attachments.size(), 3);
    EXPECT_EQ(mail->attachments[0].data, QByteArray("!Type:Bank "));
    // Each record ends with "^" on a line of its own, so two of them stand for the milk and the
    // bread, the two groceries paid from Checking.
    EXPECT_EQ(mail->attachments[1].data.count("\r\n^"), 2);
    EXPECT_TRUE(mail->attachments[1].data.contains("T-20.00"));
    EXPECT_EQ(mail->attachments[2].data, QByteArray("!Type:Bank "));

    form.category = nullptr;
    // The transfer is seen from the account the file is for: Savings receives the 100, so the
    // amount has no minus sign, unlike the expense of 20 above.
    form.accounts = savings; // one account: one file, the transfer in it positive
    mail = form.mail(EmailExportForm::Qif, &error);
    ASSERT_TRUE(mail);
    ASSERT_EQ(namesOf(mail->attachments), QStringList{"Savings_20261213.qif"});
    EXPECT_TRUE(mail->attachments[0].data.contains("\r\nT100.00\r\n"));

    // Names made from account names hold no separators or control characters.
    savings->setAccName(QStringLiteral("../Sav/ings\n\x01"));
    // The slashes, the line break and the control character are dropped and the dots stay, so
    // "../Sav/ings" becomes "..Savings", a plain name that leads into no other folder.
    mail = form.mail(EmailExportForm::Qif, &error);
    ASSERT_TRUE(mail);
    EXPECT_EQ(namesOf(mail->attachments), QStringList{"..Savings_20261213.qif"});

    // No accounts at all: no attachment.
    form.accounts = nullptr;
    // With no account chosen, the files are made from this list, so emptying it leaves nothing to
    // attach. The mail itself is still made.
    form.accountArray.clear();
    mail = form.mail(EmailExportForm::Qif, &error);
    ASSERT_TRUE(mail);
    EXPECT_TRUE(mail->attachments.isEmpty());
}

TEST_F(EmailExportTest, AWorkingFileThatCannotBeWrittenMailsNothingAndSaysSo)
{
    SystemTempFolder temp;
    // A folder under the working file's name makes opening it for writing fail whatever rights the
    // user running the test has.
    ASSERT_TRUE(QDir(documents()).mkdir(QStringLiteral("ZentrovaData.csv"))); // a folder in the file's place
    Window window;
    auto* screen = new EmailViewController(session);
    FakeMailComposer mail;
    screen->mailComposer = &mail;
    window.setRootViewController(new NavigationController(screen));
    window.show();

    screen->nextPressed();

    EXPECT_TRUE(mail.sent.isEmpty());
    EXPECT_TRUE(alertText().startsWith(QStringLiteral("Export: The export file could not be written")))
        << alertText().toStdString();
    // The first alert has to go before the next press, so that the text read afterwards belongs to
    // the second failure.
    AlertView::topAlert()->dismiss();

    // The disk fills up while the HTML body's file is written.
    screen->segFilter->tapSegment(EmailExportForm::Html);
    {
        // Writing beyond 1,024 bytes fails with EFBIG while the limit stands. The block keeps it
        // to this one press, so the checks that follow run without it.
        FileSizeLimit fillsUp(1024);
        screen->nextPressed();
    }
    EXPECT_TRUE(mail.sent.isEmpty());
    EXPECT_EQ(alertText(), QStringLiteral("Export: The export file could not be written, so nothing was mailed.\n")
                               + QString::fromLocal8Bit(std::strerror(EFBIG)));
    AlertView::topAlert()->dismiss();
    // The half-written body file must be removed when the export fails, not only after a mail has
    // been made.
    EXPECT_TRUE(temp.entries().isEmpty()) << temp.entries().join(QLatin1Char(' ')).toStdString();
}

TEST_F(EmailExportTest, ThePhoneScreenPicksDatesWithinTheOtherDateAndMailsEachFormat)
{
    Window window;
    auto* screen = new EmailViewController(session);
    FakeMailComposer mail;
    screen->mailComposer = &mail;
    auto* navigation = new NavigationController(new ViewController);
    window.setRootViewController(navigation);
    window.show();
    navigation->push(screen, false);
    settle();

    auto* title = qobject_cast<QLabel*>(screen->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), QStringLiteral("Export Transactions"));
    QWidget* back = screen->navigationItem()->leftBarButton();
    QWidget* next = screen->navigationItem()->rightBarButton();
    ASSERT_TRUE(back && next);
    // The title's text keeps clear of Back and Next on either side of it.
    const int textWidth = QFontMetrics(title->font()).horizontalAdvance(title->text());
    const int textLeft = title->geometry().center().x() - textWidth / 2;
    EXPECT_GE(textLeft - back->geometry().right(), 6);
    EXPECT_GE(next->x() - (textLeft + textWidth), 6);
    EXPECT_EQ(screen->lblStartDate->text(), QStringLiteral("Dec 7, 2026"));
    EXPECT_EQ(screen->lblEndDate->text(), QStringLiteral("Dec 13, 2026"));
    EXPECT_EQ(screen->lblCategory->text(), QStringLiteral("All"));
    // The rows are 0 for the start, 1 for the end, 2 for the category, 3 for the account and 4 for
    // the format. The phone opens with the category row selected and its picker on show.
    EXPECT_EQ(screen->tableView->indexPathForSelectedRow(), IndexPath::forRow(2, 0));
    EXPECT_TRUE(screen->categoryPick->isVisible());
    EXPECT_FALSE(screen->datePicker->isVisible());
    EXPECT_EQ(screen->segFilter->selectedSegmentIndex(), 0);

    // The start allows no day after the end, the end none before the start.
    screen->tableView->tapRow(IndexPath::forRow(0, 0));
    EXPECT_TRUE(screen->datePicker->isVisible());
    EXPECT_FALSE(screen->categoryPick->isVisible());
    EXPECT_FALSE(screen->datePicker->minimumDate().isValid());
    EXPECT_EQ(text(screen->datePicker->maximumDate()), "2026-12-13 23:59:59");
    // The 20th lies beyond the latest date allowed, so the picker stops at the 13th. The form then
    // sets the time to midnight, although the limit itself is 23:59:59, because a start always
    // covers its whole day.
    screen->datePicker->spinToDate(at("2026-12-20 00:00:00"));
    EXPECT_EQ(text(screen->form.startDate), "2026-12-13 00:00:00");
    EXPECT_EQ(screen->lblStartDate->text(), QStringLiteral("Today"));
    screen->datePicker->spinToDate(at("2026-12-10 00:00:00"));
    EXPECT_EQ(screen->lblStartDate->text(), QStringLiteral("Dec 10, 2026"));

    screen->tableView->tapRow(IndexPath::forRow(1, 0));
    EXPECT_EQ(text(screen->datePicker->minimumDate()), "2026-12-10 00:00:00");
    EXPECT_FALSE(screen->datePicker->maximumDate().isValid());
    // The 1st is held back to the 10th, the earliest date allowed, and an end takes the last
    // second of its day. Start and end now span exactly 10 December.
    screen->datePicker->spinToDate(at("2026-12-01 00:00:00"));
    EXPECT_EQ(text(screen->form.endDate), "2026-12-10 23:59:59"); // the same day for both: that one day
    EXPECT_EQ(screen->lblEndDate->text(), QStringLiteral("Dec 10, 2026"));

    // The format row leaves the picker as it was, editing neither date.
    screen->tableView->tapRow(IndexPath::forRow(4, 0));
    EXPECT_TRUE(screen->datePicker->isVisible());
    // The picker still turns, but the selected row is no date row, so the new value goes nowhere.
    // Otherwise a spin here would change a date the user is no longer editing.
    screen->datePicker->spinToDate(at("2026-12-12 00:00:00"));
    EXPECT_EQ(text(screen->form.endDate), "2026-12-10 23:59:59");

    screen->tableView->tapRow(IndexPath::forRow(3, 0));
    EXPECT_TRUE(screen->accountPick->isVisible());
    EXPECT_FALSE(screen->datePicker->isVisible());
    // "All" comes first, followed by the three accounts, so row 2 is Checking and row 0 stands for
    // a null account.
    EXPECT_EQ(screen->accountPick->numberOfRowsInComponent(0), 4);
    screen->accountPick->spinToRow(2, 0);
    EXPECT_EQ(screen->lblAccount->text(), QStringLiteral("Checking"));
    EXPECT_EQ(screen->form.accounts, checking);

    // The segments are CSV, HTML and QIF in this order, which is also the order of the sent mails
    // checked below.
    for (int format : {0, 1, 2}) {
        screen->segFilter->tapSegment(format);
        ASSERT_EQ(screen->form.segIndex, format);
        screen->nextPressed();
    }
    ASSERT_EQ(mail.sent.size(), 3);
    for (const MailMessage& m : mail.sent)
        EXPECT_EQ(m.subject, QStringLiteral("Transaction Data: Dec 10, 2026 - Dec 10, 2026"));
    // Of the Checking account only the salary falls on 10 December. Its memo shows both ways of
    // escaping: the CSV doubles the quotes inside the field, and the HTML writes them as entities.
    EXPECT_TRUE(mail.sent[0].attachments[0].data.contains("\"bonus \"\"Q4\"\"\""));
    EXPECT_TRUE(mail.sent[1].wholeBody().contains("<font size=2>bonus &quot;Q4&quot;</font>"));
    EXPECT_EQ(namesOf(mail.sent[2].attachments), QStringList{"Checking_20261213.qif"});

    // "All" again; a device that cannot send mail does nothing.
    screen->accountPick->spinToRow(0, 0);
    EXPECT_EQ(screen->lblAccount->text(), QStringLiteral("All"));
    EXPECT_EQ(screen->form.accounts, nullptr);
    mail.canSend = false;
    screen->nextPressed();
    EXPECT_EQ(mail.sent.size(), 3);
    EXPECT_EQ(AlertView::topAlert(), nullptr);

    // A picture is saved only when a folder for screenshots is set, so an ordinary run writes
    // none.
    if (!screenshotDir().isEmpty()) {
        EXPECT_TRUE(window.grab().save(QDir(screenshotDir()).filePath(QStringLiteral("email_export_phone.png"))));
    }

    screen->back();
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(EmailExportTest, TheTabletPageKeepsItsChoicesBetweenVisits)
{
    Window window(Window::formSheetSize());
    window.show();
    ViewController settingsList;
    // The page is a local object because it must outlive the navigation controllers it is placed
    // in, as the tablet keeps one page for all visits.
    ipad_EmailViewController page(session, &settingsList);
    FakeMailComposer mail;
    page.mailComposer = &mail;

    window.setRootViewController(new NavigationController(&page));
    settle();
    auto* title = qobject_cast<QLabel*>(page.navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), QStringLiteral("Email Export"));
    EXPECT_FALSE(page.navigationItem()->leftBarButton());
    // Unlike the phone, the tablet's page opens with no row selected, so the category row is
    // tapped before its picker is used.
    EXPECT_FALSE(page.tableView->indexPathForSelectedRow().isValid());
    page.tableView->tapRow(IndexPath::forRow(2, 0));
    page.categoryPick->spinToRow(3, 0); // by name: Food: Groceries, Rent, Salary
    page.segFilter->tapSegment(2);
    if (!screenshotDir().isEmpty()) {
        EXPECT_TRUE(window.grab().save(QDir(screenshotDir()).filePath(QStringLiteral("email_export_tablet.png"))));
    }

    // Replacing the root takes the page off the window, and the new navigation controller below
    // shows the same object again, which is what a second visit amounts to.
    window.setRootViewController(new ViewController);
    settle();
    window.setRootViewController(new NavigationController(&page));
    settle();
    EXPECT_EQ(page.lblCategory->text(), QStringLiteral("Salary"));
    EXPECT_EQ(page.form.segIndex, EmailExportForm::Qif);
    EXPECT_EQ(page.segFilter->selectedSegmentIndex(), 2);
    page.nextPressed();
    ASSERT_EQ(mail.sent.size(), 1);
    EXPECT_EQ(mail.sent[0].attachments.size(), 3);
    // The choices must reach the export as well as the labels: all three accounts get a file, and
    // the salary is in the second one, that of Checking.
    EXPECT_TRUE(mail.sent[0].attachments[1].data.contains("LSalary"));
    // The page is destroyed before the window, which was declared first, so it is taken off the
    // window while both still exist.
    window.setRootViewController(new ViewController);
    settle();
}
