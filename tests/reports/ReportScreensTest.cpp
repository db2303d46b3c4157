/*
 * Drives the report screens in a real window: a button on the home opens a filter, the filter
 * pushes the preview that writes a PDF, shows its pages and mails it, and saved rows open the
 * preview straight from their tiles. The phone tests go through openHome, generate and top, which
 * share the window and the navigation controller, so openHome (or a window built by hand) has to
 * come before the other two. Screens are read after settle(), once a push or pop has gone through.
 * The last tests put the tablet's pickers in a window of their own and check what they write into
 * a report screen that is never shown.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QAbstractButton>
#include <QLabel>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "FileSizeLimit.h"
#include "PaintedScreen.h"
#include "ScreenshotPage.h"
#include "kit/ActionSheet.h"
#include "kit/AlertView.h"
#include "kit/ActivityIndicatorView.h"
#include "kit/DesktopMailComposer.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/SegmentedControl.h"
#include "kit/TableView.h"
#include "kit/Window.h"
#include "model/BillReports.h"
#include "model/BudgetReports.h"
#include "model/BudgetTemplate.h"
#include "model/CashFlowReports.h"
#include "model/Category.h"
#include "model/Transaction.h"
#include "model/TransactionReports.h"
#include "analysis/TodayOverViewController.h"
#include "kit/Orientation.h"
#include "reports/ReportSelectCategoryViewController.h"
#include "reports/SetDateRangeViewController.h"
#include "reports/ipad_ReportViewController.h"
#include "reports/CustomDateRangeViewController_iPhone.h"
#include "reports/PDFPreviewController.h"
#include "reports/PdfPageView.h"
#include "reports/RepBillFilterViewController.h"
#include "reports/RepBudgetFilterViewController.h"
#include "reports/RepCashflowFilterViewController.h"
#include "reports/RepDetailRect.h"
#include "reports/RepSelectAccountViewController_iPhone.h"
#include "reports/RepSelectCategoryViewController_iPhone.h"
#include "reports/RepTransactionFilterViewController.h"
#include "reports/ReportPageDots.h"
#include "reports/ReportViewController.h"
#include "reports/SetDateRangeViewController_iPhone.h"
#include "reports/ReportScreenFixture.h"
#include "screens/ScreenSessionFixture.h"
#include "settings/FakeMailComposer.h"
#include "store/Clock.h"
#include "widgets/UICustomSwitch.h"

namespace {

// The report home on the phone, over a small ledger: two accounts, three
// categories and a month of transactions, the clock fixed in it.
class ReportScreensTest : public ReportScreenFixture
{
protected:
    // Every expense is on Food and Bank. Cash, Rent and Salary have no rows, so they show up only
    // where accounts and categories are listed or counted.
    void SetUp() override
    {
        // The base goes first: it sets the session up and fixes the clock before any row is
        // inserted.
        ReportScreenFixture::SetUp();
        bank = account("Bank");
        account("Cash");
        food = category("Food");
        category("Rent");
        category("Salary", "INCOME");
        // Amounts run from 11 to 22, one a day at noon from 1 to 12 December. All of them fall
        // before the fixed 13 December and inside "This Month", the range the filters start with.
        for (int day = 1; day <= 12; ++day) {
            auto* t = context.insert<Transaction>();
            t->setAmount(10 + day);
            t->setTransactionType(QStringLiteral("expense"));
            t->setDateTime(QDateTime(QDate(2026, 12, day), QTime(12, 0)));
            t->setCategory(food);
            t->setExpenseAccount(bank);
            t->setNotes(QStringLiteral("Lunch %1").arg(day));
        }
    }

    // Builds a new window each time, which replaces the one before, so a test may call it in a
    // loop. Screens fetched from an earlier call must then be fetched again, since home and
    // navigation now point into the new window.
    ReportViewController* openHome()
    {
        window = std::make_unique<Window>(Window::phoneSize());
        home = new ReportViewController(session);
        navigation = new NavigationController(home);
        window->setRootViewController(navigation);
        window->show();
        settle();
        return home;
    }

    // Gives null when the screen on top is of another type, so callers check the result before
    // using it. A base class works too: top<RepFilterScreen>() takes whichever of the filters is
    // open.
    template <class Screen>
    Screen* top() const
    {
        return qobject_cast<Screen*>(navigation->topViewController());
    }

    // Pushes the preview from the filter on top and lets it draw.
    PDFPreviewController* generate(RepFilterScreen* filter)
    {
        // The filter must not be null and should be the screen on top. The report is written and
        // shown by the end of settle(), and only then is the fake composer put in, in time for any
        // press of the mail button. A null result means that no preview came up.
        filter->generateReportBtn();
        settle();
        auto* preview = top<PDFPreviewController>();
        if (preview)
            preview->mailComposer = &mail;
        return preview;
    }

    // The transaction report's preview, with sixty more rows: several pages.
    PDFPreviewController* previewOfSeveralPages(int transactions = 60)
    {
        // The rows go in before the home opens, so the report made below counts them. 1 + day % 12
        // keeps the dates within 1 to 12 December: day 11 gives the 12th, day 12 the 1st. The
        // default sixty rows make five more a day, next to the twelve from SetUp.
        for (int day = 1; day <= transactions; ++day) {
            auto* t = context.insert<Transaction>();
            t->setAmount(day);
            t->setTransactionType(QStringLiteral("expense"));
            t->setDateTime(QDateTime(QDate(2026, 12, 1 + day % 12), QTime(8, 0)));
            t->setNotes(QStringLiteral("Coffee"));
            t->setExpenseAccount(bank);
            t->setCategory(food);
        }
        openHome();
        home->expVSincBtnAction();
        settle();
        return generate(top<RepFilterScreen>());
    }

    // A missing label reads as an empty text, so the expectation fails with a message instead of
    // the test crashing.
    static QString labelText(QLabel* label) { return label ? label->text() : QString(); }

    // Does nothing unless a screenshot folder is set, so tests may call it freely.
    void snap(QWidget* widget, const QString& name) const
    {
        const QString folder = screenshotDir();
        if (!folder.isEmpty())
            widget->grab().save(QDir(folder).filePath(name));
    }

    // The controller that top() asks. openHome sets it, and tests that build their own window set
    // it themselves.
    NavigationController* navigation = nullptr;
    // Set by openHome alone; it stays null in tests that put another screen at the root.
    ReportViewController* home = nullptr;
    // The account that pays every expense here, kept for the rows that single tests add later.
    Accounts* bank = nullptr;
};

TEST_F(ReportScreensTest, EachKindGoesFromHomeToFilterToPreviewToMail)
{
    // Lambdas, not member-function pointers: the undefined-behaviour sanitizer
    // takes a member-function pointer's code address for an object and reports
    // it misaligned.
    using OpenKind = void (*)(ReportViewController*);
    // What each button of the home should lead to while the filter's own choices stay untouched:
    // the type handed to the preview, the mail's subject and the name of the attached file.
    const struct
    {
        OpenKind open;
        const char* pdfType;
        const char* subject;
        const char* file;
    } kinds[] = {
        {[](ReportViewController* h) { h->expVSincBtnAction(); }, "TRANALL", "Zentrova Transaction Report", "ZentrovaReport_Transaction.pdf"},
        {[](ReportViewController* h) { h->cashflowBtnAction(); }, "ALLFLOW", "Zentrova CashFlow Report", "ZentrovaReport_CashFlow.pdf"},
        {[](ReportViewController* h) { h->budgetBtnAction(); }, "BUDGET", "Zentrova Budget Report", "ZentrovaReport_Budget.pdf"},
        {[](ReportViewController* h) { h->billBtnAction(); }, "BILL", "Zentrova Bill Report", "ZentrovaReport_Bill.pdf"},
    };
    // One home serves all four kinds. The popToRoot at the end of each pass brings it back to the
    // front, so the next button is pressed from the same place as the first.
    openHome();
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.pdfType);
        kind.open(home);
        settle();
        auto* filter = top<RepFilterScreen>();
        ASSERT_NE(filter, nullptr);
        EXPECT_TRUE(home->savedRepView->isHidden()); // hidden while a kind is open
        PDFPreviewController* preview = generate(filter);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->pdfType, QString::fromLatin1(kind.pdfType));
        EXPECT_GE(preview->pdfPageCount, 1);
        // The first page in view and the one after it.
        EXPECT_EQ(preview->contentViews.views().size(), std::min(preview->pdfPageCount, 2));
        // A page is 300 wide in a slot of 320, which leaves 10 on either side. Page 0 therefore
        // starts at x = 10 and page 1 at 330.
        EXPECT_EQ(preview->contentViews.view(0)->geometry(), QRect(10, 0, 300, 440));
        EXPECT_EQ(preview->cunrrentpdfPageIndex, 0);
        // The spinner must have stopped by the time the pages are there, or it would go on turning
        // over them.
        EXPECT_FALSE(preview->activityIndicatorView->isAnimating());

        // The fake is shared by all four passes and keeps what it was sent. Emptied here, a count
        // of one below means this kind's message alone.
        mail.sent.clear();
        preview->navBarBtnAction();
        ASSERT_EQ(mail.sent.size(), 1);
        const MailMessage& sent = mail.sent.first();
        EXPECT_EQ(sent.subject, QString::fromLatin1(kind.subject));
        EXPECT_EQ(sent.body, QByteArray("<Html>The attachment is exported from Zentrova for the iPad.</Html>"));
        ASSERT_EQ(sent.attachments.size(), 1);
        EXPECT_EQ(sent.attachments.first().fileName, QString::fromLatin1(kind.file));
        // Looks at the attached bytes, not only the name: a PDF begins with this marker, so an
        // empty attachment or one of another format fails.
        EXPECT_TRUE(sent.attachments.first().data.startsWith("%PDF"));
        // Back from the mail it draws again, the page index at 0 again.
        settle();
        EXPECT_EQ(preview->cunrrentpdfPageIndex, 0);
        EXPECT_NE(preview->contentViews.view(0), nullptr);

        navigation->popToRoot(false);
        settle();
        EXPECT_FALSE(home->savedRepView->isHidden());
    }
}

TEST_F(ReportScreensTest, WithoutMailOneWarningAndNoMessage)
{
    openHome();
    home->budgetBtnAction();
    settle();
    PDFPreviewController* preview = generate(top<RepFilterScreen>());
    ASSERT_NE(preview, nullptr);
    // Switched off only after the preview is up, so the refusal has to come at the press of the
    // button and not while the report is being made.
    mail.canSend = false;
    preview->navBarBtnAction();
    EXPECT_TRUE(mail.sent.isEmpty());
    EXPECT_EQ(alertText(), QStringLiteral("Warning: Can't send email, please check the email config."));
    // alertText() gives one alert's text, so a second alert on top of the same failure would go
    // unnoticed without this count.
    EXPECT_EQ(AlertView::openAlerts().size(), 1);
}

// A report that cannot be written (the disk fills up) says why in an alert,
// and the mail button has nothing to send until a report of the settings
// shown is written: the last file, one transaction short, never goes.
TEST_F(ReportScreensTest, AReportThatCannotBeWrittenSaysWhyAndMailsNothingOlder)
{
    openHome();
    home->expVSincBtnAction();
    settle();
    auto* filter = top<RepFilterScreen>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(generate(filter), nullptr);
    // The same QFile is opened twice, here for the good report and again after the failed write,
    // to compare what lies on the disk under that name.
    QFile file(QDir(documents()).filePath(QStringLiteral("ZentrovaReport_Transaction.pdf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Kept for two comparisons: the file after the failed write must equal these bytes, and the
    // attachment mailed at the end must not.
    const QByteArray earlier = file.readAll();
    file.close();
    // Only the preview goes. The filter stays on the stack beneath it, so its pointer can be used
    // for two more reports.
    navigation->pop(false);
    settle();

    // A thirteenth expense, inside the range shown, so the report asked for next is no longer the
    // one on the disk. Without it an old file sent by mistake could not be told from a new one.
    auto* late = context.insert<Transaction>();
    late->setAmount(99);
    late->setTransactionType(QStringLiteral("expense"));
    late->setDateTime(QDateTime(QDate(2026, 12, 12), QTime(18, 0)));
    late->setCategory(food);
    late->setExpenseAccount(bank);
    // Declared outside the block, so that the preview can still be examined once the limit is
    // gone.
    PDFPreviewController* preview = nullptr;
    {
        // The cap of 4096 bytes holds for this block only. generate() has to run to its end inside
        // it, as the file is written in there. The report is larger than that, so the write fails
        // with the system's "File too large", which the alert repeats.
        FileSizeLimit fillsUp(4096);
        preview = generate(filter);
    }
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(alertText(), QStringLiteral("Report Not Written: The report could not be written to "
                                          "ZentrovaReport_Transaction.pdf: File too large."));
    // A failed write leaves no pages behind: neither a count nor views of the earlier report may
    // stay, or the preview would show something that does not match the settings.
    EXPECT_EQ(preview->pdfPageCount, 0);
    EXPECT_TRUE(preview->contentViews.views().isEmpty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier) << "the last report stays whole";
    file.close();
    // Closed here so that the check for open alerts further down can only find a new one.
    AlertView::topAlert()->dismiss();

    auto* mailButton = qobject_cast<QAbstractButton*>(preview->navigationItem()->rightBarButton());
    ASSERT_NE(mailButton, nullptr);
    EXPECT_FALSE(mailButton->isEnabled());
    // Two ways to the same action: the click must be stopped by the disabled button, and the
    // direct call goes past the button, so the action itself has to refuse as well. Neither may
    // raise a second alert.
    QTest::mouseClick(mailButton, Qt::LeftButton);
    preview->navBarBtnAction();
    settle();
    EXPECT_TRUE(mail.sent.isEmpty());
    EXPECT_TRUE(AlertView::openAlerts().isEmpty());

    // With room again, the next showing writes the report asked for, and that one goes.
    navigation->pop(false);
    settle();
    // The same filter with the same settings, now without the cap. The preview is a new one, which
    // is why its pointer is taken again.
    preview = generate(filter);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(AlertView::openAlerts().isEmpty());
    // The single = is an assignment: the new preview has a mail button of its own, and the old
    // pointer belonged to the preview just popped. The expectation holds when the cast gives a
    // button.
    EXPECT_TRUE(mailButton = qobject_cast<QAbstractButton*>(preview->navigationItem()->rightBarButton()));
    EXPECT_TRUE(mailButton->isEnabled());
    QTest::mouseClick(mailButton, Qt::LeftButton);
    ASSERT_EQ(mail.sent.size(), 1);
    ASSERT_EQ(mail.sent.first().attachments.size(), 1);
    EXPECT_TRUE(mail.sent.first().attachments.first().data.startsWith("%PDF"));
    // The earlier bytes lack the 99 spent on 12 December, so finding them here would mean that the
    // old file went out.
    EXPECT_NE(mail.sent.first().attachments.first().data, earlier);
}

// Python's email module reads what the preview hands the desktop composer
// when no mail program is there: subject, body and the PDF whole.
TEST_F(ReportScreensTest, TheSavedMailIsAMessagePythonReads)
{
    openHome();
    home->expVSincBtnAction();
    settle();
    PDFPreviewController* preview = generate(top<RepFilterScreen>());
    ASSERT_NE(preview, nullptr);
    // A fresh folder, removed again at the end of the test. As it starts empty, the one .eml found
    // below must be the message just saved.
    QTemporaryDir saveIn;
    // Takes the place of the fake that generate() put in. The preview is given only its address,
    // and this object ends with the test body, so no mail may be sent after that.
    DesktopMailComposer desktop(saveIn.path(), &Clock::now, QString());
    preview->mailComposer = &desktop;
    preview->navBarBtnAction();
    const QStringList saved = QDir(saveIn.path()).entryList({QStringLiteral("*.eml")});
    ASSERT_EQ(saved.size(), 1);
    const QString path = QDir(saveIn.path()).filePath(saved.first());

    // Prints one JSON object for the checks below. policy.default is what makes Python return a
    // message with get_body and iter_attachments. The PDF's first five bytes are decoded as
    // latin-1, because JSON cannot carry raw bytes and latin-1 has a character for each of the 256
    // values.
    const char* script = R"(
import email, json, sys
from email import policy
with open(sys.argv[1], 'rb') as f:
    m = email.message_from_binary_file(f, policy=policy.default)
att = [a for a in m.iter_attachments()]
print(json.dumps({'subject': str(m['subject']), 'defects': len(m.defects),
                  'body': m.get_body(preferencelist=('html',)).get_content(),
                  'names': [a.get_filename() for a in att], 'types': [a.get_content_type() for a in att],
                  'pdf': att[0].get_payload(decode=True)[:5].decode('latin-1') if att else ''}))
)";
    QProcess python;
    // QProcess hands the arguments over without a shell, so neither the script's quotes and line
    // breaks nor the path need escaping. The path arrives as sys.argv[1].
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    // Until Python has read it, however long a busy machine takes to start it.
    ASSERT_TRUE(python.waitForFinished(-1)) << python.errorString().toStdString();
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // Output that is not JSON would give an empty object here. The subject check then fails, which
    // matters because a missing "defects" would read as 0 as well.
    const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(read[QStringLiteral("subject")].toString(), QStringLiteral("Zentrova Transaction Report"));
    EXPECT_EQ(read[QStringLiteral("defects")].toInt(), 0);
    EXPECT_TRUE(read[QStringLiteral("body")].toString().contains(QStringLiteral("exported from Zentrova")));
    EXPECT_EQ(read[QStringLiteral("names")].toArray().first().toString(), QStringLiteral("ZentrovaReport_Transaction.pdf"));
    EXPECT_EQ(read[QStringLiteral("types")].toArray().first().toString(), QStringLiteral("application/pdf"));
    EXPECT_EQ(read[QStringLiteral("pdf")].toString(), QStringLiteral("%PDF-"));
    for (PromptView* prompt : PromptView::openPrompts())
        prompt->dismiss(); // the alert that says where the message was saved
}

TEST_F(ReportScreensTest, TransactionFilterCaptionsFollowThePickers)
{
    openHome();
    home->expVSincBtnAction();
    settle();
    auto* filter = top<RepTransactionFilterViewController>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->tranDateTypeString, QStringLiteral("This Month"));
    // The range covers the whole of the clock's month, to the 31st, and does not stop at today,
    // the 13th.
    EXPECT_EQ(labelText(filter->lblDateRange), QStringLiteral("Dec 1, 2026 ~ Dec 31, 2026"));
    EXPECT_EQ(labelText(filter->lblAccount), QStringLiteral("All"));
    EXPECT_EQ(labelText(filter->lblCategory), QStringLiteral("All"));

    // On this filter row 1 opens the accounts, row 2 the categories and row 3 the date ranges.
    filter->didSelectRow(1);
    settle();
    auto* accounts = top<RepSelectAccountViewController_iPhone>();
    ASSERT_NE(accounts, nullptr);
    EXPECT_EQ(accounts->tableView->numberOfRowsInSection(0), 3); // "All", Bank, Cash
    // Row 0 is "All", so the accounts start at row 1 and Cash, the second, is at row 2. Unticking
    // a single account has to take the tick off "All" too.
    accounts->tableView->tapRow({0, 2}); // untick Cash
    EXPECT_FALSE(accounts->isSelectAll());
    accounts->back();
    settle();
    // Two accounts less Cash leaves one, and the caption counts what is left instead of naming it.
    EXPECT_EQ(labelText(filter->lblAccount), QStringLiteral("1 Account"));

    filter->didSelectRow(2);
    settle();
    auto* categories = top<RepSelectCategoryViewController_iPhone>();
    ASSERT_NE(categories, nullptr);
    EXPECT_EQ(categories->selectType, QStringLiteral("TRANSACTIONCATEGORY"));
    // Takes the tick off "All". The caption then asks for a choice, where the accounts above
    // showed a count.
    categories->tableView->tapRow({0, 0}); // "All" off
    categories->back();
    settle();
    EXPECT_EQ(labelText(filter->lblCategory), QStringLiteral("Select Categories"));
    // A report can still be made.
    PDFPreviewController* preview = generate(filter);
    ASSERT_NE(preview, nullptr);
    EXPECT_GE(preview->pdfPageCount, 1);
}

TEST_F(ReportScreensTest, RangeListAndCustomRangeWriteTheFilter)
{
    openHome();
    home->billBtnAction();
    settle();
    auto* filter = top<RepBillFilterViewController>();
    ASSERT_NE(filter, nullptr);

    filter->didSelectRow(1);
    settle();
    auto* list = top<SetDateRangeViewController_iPhone>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->moduleString, QStringLiteral("REPORT_BILL"));
    // The list opens with the filter's present range ticked; row 0 is "This Month".
    EXPECT_EQ(list->currentSelect, 0);
    // The clock stands in the fourth quarter, so the last one is July to September. A preset needs
    // no further step: the tap writes the name and the dates and goes back to the filter.
    list->tableView->tapRow({0, 3}); // "Last Quarter", back to the filter
    settle();
    EXPECT_EQ(navigation->topViewController(), filter);
    EXPECT_EQ(filter->billDateTypeString, QStringLiteral("Last Quarter"));
    EXPECT_EQ(labelText(filter->lblDateRange), QStringLiteral("Jul 1, 2026 ~ Sep 30, 2026"));

    filter->didSelectRow(1);
    settle();
    list = top<SetDateRangeViewController_iPhone>();
    ASSERT_NE(list, nullptr);
    // The list is a new screen, so row 3 can only come from the range name that the filter kept
    // from the first visit.
    EXPECT_EQ(list->currentSelect, 3);
    // The name changes at the tap, before the user has chosen any dates, and the custom screen is
    // pushed over the list.
    list->tableView->tapRow({0, 9}); // "Custom Filter": "Custom" at once
    settle();
    EXPECT_EQ(filter->billDateTypeString, QStringLiteral("Custom"));
    auto* custom = top<CustomDateRangeViewController_iPhone>();
    ASSERT_NE(custom, nullptr);
    // Left untouched, the screen hands on its starting values: 13 December at 00:00:00 to 13 March
    // at 23:59:59, so that both end days count in full.
    custom->back(); // today to three months on
    settle();
    // The list was only covered, so going back shows the same object. -1 means that no preset is
    // ticked, as "Custom" is not one of them.
    EXPECT_EQ(navigation->topViewController(), list);
    EXPECT_EQ(list->currentSelect, -1);
    list->back();
    settle();
    EXPECT_EQ(filter->startDate, QDateTime(QDate(2026, 12, 13), QTime(0, 0)));
    EXPECT_EQ(filter->endDate, QDateTime(QDate(2027, 3, 13), QTime(23, 59, 59)));
    EXPECT_EQ(labelText(filter->lblDateRange), QStringLiteral("Dec 13, 2026 ~ Mar 13, 2027"));
}

// Each of the three filters with a range hears from the range list and the
// custom range screen it opens, and no other filter does.
TEST_F(ReportScreensTest, EachRangeFilterTakesItsOwnRangeBack)
{
    using Open = void (*)(ReportViewController*);
    // rangeRow is where the filter keeps its date range: row 3 for transactions, behind the
    // accounts and the categories, and row 1 for the other two. kind serves only to name the pass
    // when a check fails.
    const struct
    {
        const char* kind;
        Open open;
        int rangeRow;
    } filters[] = {
        {"transactions", [](ReportViewController* h) { h->expVSincBtnAction(); }, 3},
        {"cash flow", [](ReportViewController* h) { h->cashflowBtnAction(); }, 1},
        {"bills", [](ReportViewController* h) { h->billBtnAction(); }, 1},
    };
    for (const auto& f : filters) {
        SCOPED_TRACE(f.kind);
        // A new window for each pass, so no range or screen of the filter before can be mistaken
        // for this one's.
        openHome();
        f.open(home);
        settle();
        // Cast to the base that the three filters share, so that one loop can read the labels, the
        // dates and the range name of each.
        auto* filter = qobject_cast<RepRangeFilterScreen*>(navigation->topViewController());
        ASSERT_NE(filter, nullptr);
        filter->didSelectRow(f.rangeRow);
        settle();
        auto* list = top<SetDateRangeViewController_iPhone>();
        ASSERT_NE(list, nullptr);
        list->tableView->tapRow({0, 3}); // "Last Quarter", back to the filter
        settle();
        // The tap must land on the very filter that opened the list, not merely on a screen of the
        // same type.
        ASSERT_EQ(navigation->topViewController(), filter);
        EXPECT_EQ(filter->dateTypeString(), QStringLiteral("Last Quarter"));
        EXPECT_EQ(labelText(filter->lblDateRange), QStringLiteral("Jul 1, 2026 ~ Sep 30, 2026"));

        filter->didSelectRow(f.rangeRow);
        settle();
        list = top<SetDateRangeViewController_iPhone>();
        ASSERT_NE(list, nullptr);
        list->tableView->tapRow({0, 9}); // "Custom Filter"
        settle();
        EXPECT_EQ(filter->dateTypeString(), QStringLiteral("Custom"));
        auto* custom = top<CustomDateRangeViewController_iPhone>();
        ASSERT_NE(custom, nullptr);
        // Two steps back: from the custom screen to the list, then from the list to the filter,
        // which must hold the dates by then.
        custom->back();
        settle();
        list->back();
        settle();
        EXPECT_EQ(filter->startDate, QDateTime(QDate(2026, 12, 13), QTime(0, 0)));
        EXPECT_EQ(filter->endDate, QDateTime(QDate(2027, 3, 13), QTime(23, 59, 59)));
    }
}

TEST_F(ReportScreensTest, SheetsChooseTheColumnsAndTheGrouping)
{
    openHome();
    home->cashflowBtnAction();
    settle();
    auto* cash = top<RepCashflowFilterViewController>();
    ASSERT_NE(cash, nullptr);
    cash->didSelectRow(2);
    // Checked without settle(): the sheet has to be open as soon as the row is tapped.
    ASSERT_EQ(ActionSheet::openSheets().size(), 1);
    ActionSheet::openSheets().first()->tapButton(0); // "Week"
    settle();
    EXPECT_EQ(labelText(cash->lblDateColumn), QStringLiteral("Week"));
    cash->didSelectRow(2);
    // "Cancel" must leave the "Week" chosen before. Button 2 means something else on the bill
    // sheet below, so the indexes belong to each sheet.
    ActionSheet::openSheets().first()->tapButton(2); // "Cancel"
    settle();
    EXPECT_EQ(labelText(cash->lblDateColumn), QStringLiteral("Week"));
    // Segment 1 narrows the report to money going out. With the segment left alone the same filter
    // makes the type "ALLFLOW".
    cash->segCashTypeFilter->tapSegment(1);
    EXPECT_EQ(cash->pdfType(), QStringLiteral("OUTFLOW"));

    navigation->popToRoot(false);
    home->billBtnAction();
    settle();
    auto* bill = top<RepBillFilterViewController>();
    ASSERT_NE(bill, nullptr);
    bill->didSelectRow(3);
    ActionSheet::openSheets().first()->tapButton(2); // "Date"
    settle();
    EXPECT_EQ(labelText(bill->lblStatus), QStringLiteral("Date"));
}

// Tiles come from the rows the store holds (nothing here makes them).
TEST_F(ReportScreensTest, SavedRowsBecomeTilesNewestFirstOnPagesOfFour)
{
    // The rows are made on days 0, 4, 1, 3 and 2 after this date. Neither the order of insertion
    // nor an order by kind of report gives newest first, so only a sort by date across all four
    // kinds passes.
    const QDateTime base(QDate(2026, 11, 1), QTime(10, 0));
    auto* oldest = context.insert<TransactionReports>();
    oldest->setReportName(QStringLiteral("Oldest"));
    oldest->setGenDateTime(base);
    // The only row given a type and a range, as it is the one reopened from its tile further down.
    auto* expenses = context.insert<TransactionReports>();
    expenses->setReportName(QStringLiteral("Expenses"));
    expenses->setTransactionRepType(QStringLiteral("Expense"));
    expenses->setStartDate(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    expenses->setEndDate(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
    expenses->setGenDateTime(base.addDays(4));
    auto* flow = context.insert<CashFlowReports>();
    flow->setReportName(QStringLiteral("Flow"));
    flow->setGenDateTime(base.addDays(1));
    auto* bills = context.insert<BillReports>();
    bills->setReportName(QStringLiteral("Bills"));
    bills->setGenDateTime(base.addDays(3));
    auto* budgets = context.insert<BudgetReports>();
    budgets->setReportName(QStringLiteral("Budgets"));
    budgets->setGenDateTime(base.addDays(2));

    openHome();
    ASSERT_EQ(home->repPreiewList.size(), 5);
    QStringList names;
    for (const RepPreview& item : home->repPreiewList)
        names.append(item.repName);
    EXPECT_EQ(names, (QStringList{"Expenses", "Bills", "Budgets", "Flow", "Oldest"}));
    // Four tiles to a page, so five rows need a second page for the last one.
    EXPECT_EQ(home->scrollViewPageControl->numberOfPages(), 2);

    // findChildren lists children in the order in which they were added, so tiles.at(k) is the
    // tile of the k-th name only while the home creates them in list order.
    const QList<RepDetailRect*> tiles = home->savedRepScrollView->widget()->findChildren<RepDetailRect*>();
    ASSERT_EQ(tiles.size(), 5);
    const int w = home->savedRepScrollView->width();
    // Two columns at x = 10 and 145 and two rows at y = 0 and 170 fill a page. The fifth tile
    // starts again at the top left, one view's width further on.
    const QList<QPoint> places{{10, 0}, {145, 0}, {10, 170}, {145, 170}, {w + 10, 0}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(tiles.at(k)->pos(), places.at(k)) << k;
        EXPECT_EQ(tiles.at(k)->showDetailBtn->geometry(), tiles.at(k)->rect()) << "the tap area is the tile";
    }
    EXPECT_EQ(tiles.at(0)->nameLabel->text(), QStringLiteral("Expenses"));
    // Month, day, year of the day the report was made: 1 November plus four days is 11-05-2026.
    // The range it covers, December, does not appear here.
    EXPECT_EQ(tiles.at(0)->dateLabel->text(), QStringLiteral("11-05-2026"));

    home->savedRepBtnAction();
    // Scrolled by one full view width, the strip shows its second page and the dots have to
    // follow.
    home->savedRepScrollView->horizontalScrollBar()->setValue(w);
    EXPECT_EQ(home->scrollViewPageControl->currentPage(), 1);

    tiles.at(0)->showDetailBtn->click(); // the expense row reopened
    settle();
    auto* preview = top<PDFPreviewController>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->pdfType, QStringLiteral("TRANEXPENSE"));
    EXPECT_EQ(preview->itr, expenses);
    EXPECT_GE(preview->pdfPageCount, 1);
    // A saved report opens without a filter screen, so the preview has only the row to take its
    // settings from.
    EXPECT_EQ(preview->repTranFilterVC, nullptr);

    // Five tiles afterwards, not ten, shows that the old ones are gone when the new ones are laid
    // out. The pointers in tiles must not be used past this point.
    navigation->pop(false);
    settle();
    // Back on the home, the tiles are laid out again from the store.
    EXPECT_EQ(home->savedRepScrollView->widget()->findChildren<RepDetailRect*>().size(), 5);
}

TEST_F(ReportScreensTest, NoSavedRowsNoTilesNoDots)
{
    openHome();
    EXPECT_TRUE(home->repPreiewList.isEmpty());
    // No rows means no pages at all, not one empty page with a dot.
    EXPECT_EQ(home->scrollViewPageControl->numberOfPages(), 0);
    EXPECT_TRUE(home->savedRepScrollView->widget()->findChildren<RepDetailRect*>().isEmpty());
    home->moduleBtnAction(); // the kinds page is already in front: nothing moves
    EXPECT_EQ(home->moduleView->x(), 0);
    EXPECT_TRUE(home->moduleBtn->isSelected());
}

TEST(ReportPreviewRules, PageIndexAndZoomArea)
{
    // The nearest page counts. With pages 320 wide, 159 is still short of half and gives 0, while
    // 160 is half and gives 1.
    EXPECT_EQ(PDFPreviewController::pageIndexForOffset(0, 320), 0);
    EXPECT_EQ(PDFPreviewController::pageIndexForOffset(159, 320), 0);
    EXPECT_EQ(PDFPreviewController::pageIndexForOffset(160, 320), 1); // a half counts up
    EXPECT_EQ(PDFPreviewController::pageIndexForOffset(640, 320), 2);
    // Taps close to an edge do not zoom: x = 30 is 30 points from the left edge, and y = 470 is
    // 504 - 470 = 34 points from the bottom.
    const QRect view(0, 0, 320, 504);
    EXPECT_TRUE(PDFPreviewController::isInZoomArea(QPoint(160, 250), view));
    EXPECT_FALSE(PDFPreviewController::isInZoomArea(QPoint(30, 250), view));
    EXPECT_FALSE(PDFPreviewController::isInZoomArea(QPoint(160, 470), view));
}

TEST_F(ReportScreensTest, DoubleTapsZoomThePageInViewOneStep)
{
    PDFPreviewController* preview = previewOfSeveralPages();
    ASSERT_NE(preview, nullptr);
    ASSERT_GE(preview->pdfPageCount, 2);
    EXPECT_EQ(preview->contentViews.view(1)->geometry(), QRect(330, 0, 300, 440));
    // The strip is as wide as all the pages together, 320 for each, though only the pages near the
    // one in view have a view.
    EXPECT_EQ(preview->theScrollView->widget()->width(), 320 * preview->pdfPageCount);

    // Page 1 is brought into view first, because a double tap acts on the page in view. Page 0 is
    // checked below to have kept its size.
    preview->theScrollView->horizontalScrollBar()->setValue(320);
    EXPECT_EQ(preview->cunrrentpdfPageIndex, 1);
    PdfPageView* second = preview->contentViews.view(1);
    preview->handleDoubleTap(true, QPoint(160, 250));
    EXPECT_EQ(second->zoomSteps(), 1);
    EXPECT_EQ(preview->contentViews.view(0)->zoomSteps(), 0);
    preview->handleDoubleTap(true, QPoint(30, 250)); // within 48 points of the left edge
    EXPECT_EQ(second->zoomSteps(), 1);
    // The first argument gives the direction: true zooms in by a step, false out by one.
    preview->handleDoubleTap(false, QPoint(160, 250));
    EXPECT_EQ(second->zoomSteps(), 0);
    preview->handleDoubleTap(false, QPoint(160, 250)); // no further out than fitted
    EXPECT_EQ(second->zoomSteps(), 0);

    // Real double clicks: on the page's margin under the drawn page they zoom
    // (the right button out again); on the drawn page they are the page's own.
    QWidget* surface = second->viewport();
    // The clicks below prove something only if these two points lie where they are meant to, one
    // on the margin and one on the page, so the test stops here if the layout is different.
    ASSERT_FALSE(second->isOnDrawnPage(QPoint(150, 430)));
    ASSERT_TRUE(second->isOnDrawnPage(QPoint(150, 200)));
    QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(150, 430));
    EXPECT_EQ(second->zoomSteps(), 1);
    // Zoomed, the page covers the frame but for its scrolled-to margins.
    EXPECT_TRUE(second->isOnDrawnPage(QPoint(150, 430)));
    // Zoomed in, the margin is out of sight until the page is scrolled to its end. Then a strip of
    // it shows at the bottom of the 440 high frame, and y = 437 lies on it.
    second->verticalScrollBar()->setValue(second->verticalScrollBar()->maximum());
    ASSERT_FALSE(second->isOnDrawnPage(QPoint(150, 437)));
    QTest::mouseDClick(surface, Qt::RightButton, {}, QPoint(150, 437));
    EXPECT_EQ(second->zoomSteps(), 0);
    // The same button that zoomed from the margin does nothing here, where the click belongs to
    // the page.
    QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(150, 200));
    EXPECT_EQ(second->zoomSteps(), 0);
}

// A desktop's wheel over a page turns the strip a page a notch, and a zoomed
// page scrolls itself first.
TEST_F(ReportScreensTest, TheWheelTurnsThePagesOfThePreview)
{
    PDFPreviewController* preview = previewOfSeveralPages();
    ASSERT_NE(preview, nullptr);
    ASSERT_GE(preview->pdfPageCount, 2);
    // Sends a wheel event straight to a page's viewport, where a real one would arrive. Qt counts
    // the angle in eighths of a degree, so 120 is one notch of a usual mouse, and a negative y
    // turns it towards the user. The page must have a view at that moment.
    const auto wheel = [&](int page, QPoint angle) {
        QWidget* surface = preview->contentViews.view(page)->viewport();
        const QPointF at(150, 200);
        QWheelEvent event(at, surface->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(surface, &event);
    };
    wheel(0, QPoint(0, -120)); // down a notch: the next page
    EXPECT_EQ(preview->cunrrentpdfPageIndex, 1);
    wheel(1, QPoint(0, -60)); // half a notch does not turn yet
    EXPECT_EQ(preview->cunrrentpdfPageIndex, 1);
    // The -60 from the step before still counts: -60 + 180 = 120, exactly one notch up and so one
    // page back.
    wheel(1, QPoint(0, 180)); // up: the half left over and a notch back
    EXPECT_EQ(preview->cunrrentpdfPageIndex, 0);
    wheel(0, QPoint(0, 120)); // before the first page there is none
    EXPECT_EQ(preview->cunrrentpdfPageIndex, 0);

    PdfPageView* first = preview->contentViews.view(0);
    preview->handleDoubleTap(true, QPoint(160, 250));
    ASSERT_EQ(first->zoomSteps(), 1);
    // Zooming may already have moved the page, so the scroll is measured from here and not from 0.
    const int top = first->verticalScrollBar()->value();
    // The same notch that turned the page at the start now moves the zoomed page inside its frame,
    // and the strip stays where it is.
    wheel(0, QPoint(0, -120));
    EXPECT_EQ(preview->cunrrentpdfPageIndex, 0);
    EXPECT_GT(first->verticalScrollBar()->value(), top);
}

// A long report has page views only for the pages near the one in view, each
// on its page's place in the strip and showing that page; turned to its last
// page it draws every page as it comes.
TEST_F(ReportScreensTest, ALongPreviewHasPageViewsOnlyNearThePageInViewAndDrawsEachPageAsItComes)
{
    PDFPreviewController* preview = previewOfSeveralPages(400);
    ASSERT_NE(preview, nullptr);
    const int pages = preview->pdfPageCount;
    // With fewer pages than this, views for all of them might nearly fit the limit of four, and
    // the loop would show little.
    ASSERT_GE(pages, 6);
    QScrollBar* strip = preview->theScrollView->horizontalScrollBar();
    for (int page = 0; page < pages; ++page) {
        // Half way there, as a drag shows two pages, then on the page.
        for (const int x : {page * 320 - 160, page * 320}) {
            // Page 0 has no half way position before it: 0 * 320 - 160 lies in front of the strip.
            if (x < 0)
                continue;
            strip->setValue(x);
            // Counts the widgets that exist in the strip instead of the entries in contentViews,
            // so a view dropped from the list but still alive would be noticed.
            EXPECT_LE(preview->theScrollView->widget()->findChildren<PdfPageView*>().size(), 4);
            // The first and last page in sight at x. Half way to page 3, at 800, that is 800 / 320
            // = 2 and 1119 / 320 = 3. On the page, at 960, both give 3, so the same page is looked
            // at twice.
            for (const int shown : {x / 320, (x + 319) / 320}) {
                PdfPageView* view = preview->contentViews.view(shown);
                ASSERT_NE(view, nullptr) << "page " << shown + 1 << " at " << x;
                // Page numbers count from 1 and the places in the strip from 0.
                EXPECT_EQ(view->pageNumber(), shown + 1);
                EXPECT_EQ(view->geometry(), QRect(10 + 320 * shown, 0, 300, 440));
            }
        }
    }
    EXPECT_EQ(preview->cunrrentpdfPageIndex, pages - 1);
    PdfPageView* last = preview->contentViews.view(pages - 1);
    ASSERT_NE(last, nullptr);
    // The view's frame in the window's coordinates, since the ink is looked for in the window as
    // painted. The drawing is done on another thread, so the check below waits for it, up to five
    // seconds.
    const QRect onScreen(last->mapTo(window.get(), QPoint(0, 0)), last->size());
    // The last page may hold only the totals: any ink at all is the page drawn.
    EXPECT_TRUE(QTest::qWaitFor([&] { return inkOnScreen(window.get(), onScreen) > 0; }, 5000));
}

// However long the report, its preview draws its pages on one thread, which
// goes as the preview is left.
TEST_F(ReportScreensTest, ALongPreviewDrawsItsPagesOnOneThread)
{
    // Qt's own pool (threads named "Thread (pooled)") fills large shapes for
    // any drawing, the screens' art included, as many as it likes and for a
    // while after: what counts is the threads of the program's own.
    const auto threads = [] {
        // Linux lists each thread of the process as a folder under /proc/self/task, with its name
        // and a line break in "comm". The kernel keeps 15 characters of a name, and "Thread
        // (pooled)" is exactly that long, so it compares whole. A thread whose name cannot be read
        // counts as the program's own.
        qsizetype own = 0;
        const QString tasks = QStringLiteral("/proc/self/task/");
        for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile name(tasks + task + QStringLiteral("/comm"));
            own += name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)" ? 0 : 1;
        }
        return own;
    };
    // Taken before the home and the preview exist, as the mark for both later counts.
    const qsizetype before = threads();
    PDFPreviewController* preview = previewOfSeveralPages(400);
    ASSERT_NE(preview, nullptr);
    const int pages = preview->pdfPageCount;
    ASSERT_GE(pages, 6);
    // Waiting for ink on each page before counting makes sure that drawing has really taken place.
    // A thread started for each page would then push the count past before + 1.
    for (int page = 0; page < pages; ++page) {
        preview->theScrollView->horizontalScrollBar()->setValue(page * 320);
        PdfPageView* view = preview->contentViews.view(page);
        ASSERT_NE(view, nullptr);
        const QRect onScreen(view->mapTo(window.get(), QPoint(0, 0)), view->size());
        EXPECT_TRUE(QTest::qWaitFor([&] { return inkOnScreen(window.get(), onScreen) > 0; }, 5000)) << page;
        EXPECT_LE(threads(), before + 1) << "page " << page + 1;
    }
    navigation->pop(false);
    settle();
    // Once the preview is popped its drawing thread must have ended, not merely be idle.
    EXPECT_LE(threads(), before);
}

TEST_F(ReportScreensTest, Screenshots)
{
    // Skipped in an ordinary run, which also spares it the fixed waits below.
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "ZV_SCREENSHOT_DIR not set";
    auto* saved = context.insert<TransactionReports>();
    saved->setReportName(QStringLiteral("December"));
    saved->setGenDateTime(QDateTime(QDate(2026, 12, 2), QTime(9, 0)));
    auto* flow = context.insert<CashFlowReports>();
    flow->setReportName(QStringLiteral("Cash in Q4"));
    flow->setGenDateTime(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    openHome();
    snap(window.get(), QStringLiteral("report-home.png"));
    home->savedRepBtnAction();
    // Keeps the event loop running, so that the change to the saved reports is over before the
    // picture is taken.
    QTest::qWait(700);
    snap(window.get(), QStringLiteral("report-saved.png"));
    home->expVSincBtnAction();
    settle();
    snap(window.get(), QStringLiteral("report-filter.png"));
    auto* filter = top<RepTransactionFilterViewController>();
    filter->didSelectRow(1);
    settle();
    snap(window.get(), QStringLiteral("report-accounts.png"));
    navigation->pop(false);
    filter->didSelectRow(3);
    settle();
    snap(window.get(), QStringLiteral("report-ranges.png"));
    navigation->pop(false);
    settle();
    generate(filter);
    QTest::qWait(1500); // the page views render on a thread of their own
    snap(window.get(), QStringLiteral("report-preview.png"));
}

} // namespace

namespace {

// The overview's "Report" button presents the home in a navigation
// controller of its own; "Done" closes it.
TEST_F(ReportScreensTest, TheOverviewOpensTheHome)
{
    // The root here is the overview, so the window is built by hand. navigation is then the
    // overview's controller and home stays null.
    window = std::make_unique<Window>(Window::phoneSize());
    auto* overview = new TodayOverViewController(session);
    navigation = new NavigationController(overview);
    window->setRootViewController(navigation);
    window->show();
    settle();
    overview->turnToReport();
    settle();
    // The report screens are presented over the overview and not pushed on its stack, so they are
    // found through a second controller whose top screen is the home.
    auto* presented = qobject_cast<NavigationController*>(navigation->presentedViewController());
    ASSERT_NE(presented, nullptr);
    auto* shown = qobject_cast<ReportViewController*>(presented->topViewController());
    ASSERT_NE(shown, nullptr);
    // The home is the first screen of its controller, so going back from it closes the whole
    // presented stack.
    shown->back();
    settle();
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

// The tablet's pickers and range list work on the report screen's members.
class TabletReportChoicesTest : public ReportScreensTest
{
protected:
    // The report screen is made after the ledger and fills its lists and captions in
    // reFlashTableViewData(), so the tests can read them without ever showing it.
    void SetUp() override
    {
        ReportScreensTest::SetUp();
        report = std::make_unique<ipad_ReportViewController>(session);
        report->reFlashTableViewData();
    }
    void TearDown() override
    {
        // Goes before the base's teardown, as it was built on the session that the base set up.
        report.reset();
        ReportScreensTest::TearDown();
    }

    std::unique_ptr<ipad_ReportViewController> report;
};

// Takes the place of the control panel and counts how often it is told to refresh.
struct RecordingPanel : public QObject, public ReportControlPanelRefresh
{
    void reFlashTableViewData() override { ++refreshes; }
    int refreshes = 0;
};

TEST_F(TabletReportChoicesTest, PickersTickTheReportScreensListsAndRefreshThePanel)
{
    // Two accounts and three categories, all from SetUp; the income category is among them.
    EXPECT_EQ(report->tranAccountSelectArray.size(), 2);
    EXPECT_EQ(report->tranCategorySelectArray.size(), 3);
    EXPECT_TRUE(report->billCategorySelectArray.isEmpty()); // no category has bills
    // The tablet writes the month out in full, where the phone's filter has "Dec 1, 2026".
    EXPECT_EQ(report->tranDateRangeString->text(), QStringLiteral("December 1, 2026 ~ December 31, 2026"));

    RecordingPanel panel;
    auto* picker = new ReportSelectCategoryViewController(session);
    // The picker is wired by hand, to the report whose lists it ticks and to the panel it informs,
    // because no report screen opens it here. This happens before the window shows it.
    picker->iReportViewController = report.get();
    picker->isSubPop = true;
    picker->ipadReportControlPanelView = &panel;
    window = std::make_unique<Window>(Window::tabletSize(Orientation::Portrait));
    navigation = new NavigationController(picker);
    window->setRootViewController(navigation);
    window->show();
    settle();
    // Three categories and "All" in row 0, so Food, the first of them, is at row 1.
    EXPECT_EQ(picker->tableView->numberOfRowsInSection(0), 4);
    picker->tableView->tapRow({0, 1}); // Food off
    // The tick is written into the report's own entry at the tap, before the picker is left.
    // Leaving it then tells the panel, once.
    EXPECT_FALSE(report->tranCategorySelectArray.first()->isSelect);
    picker->cancel();
    EXPECT_EQ(panel.refreshes, 1);
}

TEST_F(TabletReportChoicesTest, RangeListWritesTheLabelOnDone)
{
    auto* list = new SetDateRangeViewController(session);
    list->iReportViewController = report.get();
    list->moduleString = QStringLiteral("REPORT_CASHFLOW");
    // The ticked row is found from this text, so it is set before the table is shown. "This Month"
    // gives row 0.
    list->dateRangeString = report->cashDateTypeString->text();
    window = std::make_unique<Window>(Window::tabletSize(Orientation::Portrait));
    navigation = new NavigationController(list);
    window->setRootViewController(navigation);
    window->show();
    settle();
    EXPECT_EQ(list->currentSelect, 0);
    // Unlike the phone's list, a tap here only moves the tick; the report changes when save() is
    // called.
    list->tableView->tapRow({0, 4}); // "This Year": nothing written yet
    EXPECT_EQ(report->cashDateTypeString->text(), QStringLiteral("This Month"));
    list->save();
    EXPECT_EQ(report->cashDateTypeString->text(), QStringLiteral("This Year"));
    EXPECT_EQ(report->cashStartDate, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    EXPECT_EQ(report->cashDateRangeString->text(), QStringLiteral("January 1, 2026 ~ December 31, 2026"));

    // "Done" with the custom row ticked writes "Custom" and keeps the dates.
    list->dateRangeString = QStringLiteral("Custom");
    // The reload makes the list look up dateRangeString again. "Custom" matches none of the
    // presets, so the tick goes to -1.
    list->tableView->reloadData();
    EXPECT_EQ(list->currentSelect, -1);
    // With no preset ticked there are no dates to work out, so only the name changes and the 1
    // January from the save before stays.
    list->save();
    EXPECT_EQ(report->cashDateTypeString->text(), QStringLiteral("Custom"));
    EXPECT_EQ(report->cashStartDate, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
}

} // namespace
