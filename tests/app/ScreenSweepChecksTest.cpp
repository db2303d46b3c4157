// The checks the sweep of every screen runs, each on a small screen or page
// made to show the one fault it finds, beside one laid out well that shows
// none: a check that stops looking fails here before the sweep passes where
// it does not look.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "DrawnTexts.h"
#include "PdfTextFaults.h"
#include "ScreenSweep.h"
#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/ViewController.h"
#include "kit/Window.h"
#include "screens/common/GuideOverlay.h"

namespace {

QLabel* label(QWidget* row, const QString& text, const QRect& box, int pixels = 14,
              Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* made = new QLabel(text, row);
    made->setGeometry(box);
    made->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), pixels));
    made->setAlignment(alignment | Qt::AlignVCenter);
    return made;
}

std::string joined(const QStringList& faults)
{
    return faults.join(QStringLiteral("\n  ")).toStdString();
}

const QString kLongName = QStringLiteral("Payment of Electricity and Water for the Whole House and the Garden Shed");

} // namespace

// Each new check finds its fault on a row made to show it, and names it by
// its word; the usual checks alone (what the screens' own tests ask) do not.
TEST(ScreenSweepChecksTest, EachCheckFindsItsFault)
{
    const struct
    {
        const char* fault;
        std::function<void(QWidget*)> make;
        const char* expected; // how the fault's line begins
        bool usual;           // whether the usual checks find it too
    } cases[] = {
        {"a figure wholly under its own row's field",
         [](QWidget* row) {
             label(row, QStringLiteral("$3,200.00"), QRect(60, 5, 100, 20));
             auto* field = new QLineEdit(row);
             field->setGeometry(20, 0, 240, 30);
         },
         "hidden under a QLineEdit", true},
        {"a text half under a memo box of its own row",
         [](QWidget* row) {
             label(row, QStringLiteral("Birthday present"), QRect(8, 0, 200, 30));
             auto* memo = new QPlainTextEdit(row);
             memo->setGeometry(60, 0, 250, 30);
         },
         "under a QPlainTextEdit", true},
        {"a field not typed in that shows the end of its text",
         [](QWidget* row) {
             auto* field = new QLineEdit(row);
             field->setGeometry(8, 0, 150, 30);
             field->setText(kLongName);
             field->setCursorPosition(int(kLongName.size()));
         },
         "start: \"", false},
        {"a memo box not typed in scrolled past its first line",
         [](QWidget* row) {
             auto* memo = new QPlainTextEdit(row);
             memo->setGeometry(8, 0, 300, 30);
             memo->setPlainText(QStringList(20, kLongName).join(u'\n'));
             memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
         },
         "start: a QPlainTextEdit", false},
        {"a name ended in \"…\" with most of its row empty",
         [](QWidget* row) { label(row, QStringLiteral("Acme Employer Inc…"), QRect(8, 0, 140, 30)); },
         "room: \"Acme Employer Inc…\"", false},
        {"a name shrunk to 8 px with most of its row empty",
         [](QWidget* row) { label(row, QStringLiteral("Acme Employer Incorporated"), QRect(8, 0, 140, 30), 8); },
         "room: \"Acme Employer Incorporated\"", false},
        {"two figures 2 px apart",
         [](QWidget* row) {
             QLabel* income = label(row, QStringLiteral("$1,250.00"), QRect(8, 0, 100, 30));
             label(row, QStringLiteral("$7,654.32"),
                   QRect(8 + income->fontMetrics().horizontalAdvance(income->text()) + 2, 0, 100, 30));
         },
         "close: \"$1,250.00\"", false},
        {"a figure in pale grey on white",
         [](QWidget* row) {
             QLabel* figure = label(row, QStringLiteral("$1,250.00"), QRect(8, 0, 200, 30));
             figure->setStyleSheet(QStringLiteral("color: #B9B9B9; background: white;"));
         },
         "contrast: \"$1,250.00\"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        QWidget row;
        row.resize(320, 30);
        row.setStyleSheet(QStringLiteral("background: white;"));
        c.make(&row);
        const QStringList faults = screenTextFaults(&row, TextCheck::All);
        const auto named = [&](const QStringList& found) {
            return std::ranges::count_if(
                found, [&](const QString& fault) { return fault.startsWith(QString::fromUtf8(c.expected)); });
        };
        EXPECT_EQ(named(faults), 1) << joined(faults);
        EXPECT_EQ(named(screenTextFaults(&row)), c.usual ? 1 : 0) << joined(screenTextFaults(&row));
    }
}

// The same rows laid out well show none: a field not typed in that shows its
// start, a name ended in "…" beside its figure, two figures a gap apart (or
// closer, each on a band of its own colour, as a calendar's days), a figure
// in black, a memo box at its first line.
TEST(ScreenSweepChecksTest, ARowLaidOutWellHasNone)
{
    QWidget window;
    window.resize(320, 200);
    window.setStyleSheet(QStringLiteral("background: white;"));
    auto* field = new QLineEdit(&window);
    field->setGeometry(8, 0, 150, 30);
    field->setText(kLongName);
    field->setCursorPosition(0);
    // The figure first, the name in the room it leaves with a gap.
    QLabel* figure = label(&window, QStringLiteral("$9,999,999.99"), QRect(150, 40, 162, 30), 14, Qt::AlignRight);
    const int figureLeft = 312 - figure->fontMetrics().horizontalAdvance(figure->text());
    QLabel* name = label(&window, QString(), QRect(8, 40, figureLeft - 6 - 8, 30));
    name->setText(name->fontMetrics().elidedText(kLongName, Qt::ElideRight, name->width()));
    ASSERT_TRUE(name->text().endsWith(u'…'));
    label(&window, QStringLiteral("$1,250.00"), QRect(8, 80, 100, 30));
    label(&window, QStringLiteral("$7,654.32"), QRect(200, 80, 112, 30), 14, Qt::AlignRight);
    auto* memo = new QPlainTextEdit(&window);
    memo->setGeometry(8, 120, 300, 30);
    memo->setPlainText(QStringList(20, kLongName).join(u'\n'));
    int x = 0;
    for (const char* band : {"#b71c1c", "#1b5e20"}) {
        QLabel* day = label(&window, QStringLiteral("$10.0M"), QRect(x, 160, 0, 20), 12, Qt::AlignCenter);
        day->setStyleSheet(QStringLiteral("color: white; background: %1;").arg(QLatin1String(band)));
        day->resize(day->fontMetrics().horizontalAdvance(day->text()) + 2, 20);
        x += day->width();
    }
    EXPECT_TRUE(screenTextFaults(&window, TextCheck::All).isEmpty()) << joined(screenTextFaults(&window, TextCheck::All));
}

// A row of two lines with its figure centred between them (an account's
// name over its type, its balance at the right): the figure stands in the
// way of the first line's name though on another baseline, so a name ended
// a gap before it has no room beside it; the same name ended as far from a
// short figure still has.
TEST(ScreenSweepChecksTest, AFigureCentredOnTwoLinesBoundsTheRoomOfTheFirstLinesName)
{
    const struct
    {
        const char* figure;
        int faults;
    } cases[] = {{"- $9,999,999.99", 0}, {"$0.00", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figure);
        QWidget row;
        row.resize(320, 50);
        row.setStyleSheet(QStringLiteral("background: white;"));
        QLabel* name = label(&row, QString(), QRect(10, 0, 160, 30), 13);
        label(&row, QStringLiteral("Asset"), QRect(10, 24, 160, 22), 12);
        QLabel* figure = label(&row, QString::fromUtf8(c.figure), QRect(130, 0, 148, 50), 14, Qt::AlignRight);
        const int figureLeft = 278 - figure->fontMetrics().horizontalAdvance(QStringLiteral("- $9,999,999.99"));
        name->setText(name->fontMetrics().elidedText(kLongName, Qt::ElideRight, figureLeft - 6 - 10));
        ASSERT_TRUE(name->text().endsWith(u'…'));
        QStringList faults = screenTextFaults(&row, TextCheck::All);
        faults.removeIf([](const QString& fault) { return !fault.startsWith(QLatin1String("room: ")); });
        EXPECT_EQ(faults.size(), c.faults) << joined(faults);
    }
}

// "room" asks of a name only the room it could use: the room it grows into
// (away from the side its label is aligned to: an indent before a name is
// no room it could use), a size larger where it is shrunk (not the slack a
// whole pixel size leaves), and of a sign only as part of its figure, which
// is fitted whole. The names beside them that could use their room are
// still found.
TEST(ScreenSweepChecksTest, RoomIsTheRoomANameCouldUse)
{
    const auto roomFaults = [](QWidget* root) {
        QStringList found = screenTextFaults(root, TextCheck::All);
        found.removeIf([](const QString& fault) { return !fault.startsWith(QLatin1String("room: ")); });
        return found;
    };
    // A name elided to its box.
    const auto elidedName = [](QWidget* row, const QRect& box, Qt::Alignment alignment) {
        QLabel* name = label(row, QString(), box, 14, alignment);
        name->setText(name->fontMetrics().elidedText(kLongName, Qt::ElideRight, name->width()));
    };
    // A name a fitting label shrinks from 14 px to 12 px, in a row that
    // leaves `roomAfter` beside its box.
    const QString sixty = QStringLiteral("Household Maintenance and Household Maintenance and Househol");
    QFont at12 = Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 12);
    QFont at13 = at12;
    at13.setPixelSize(13);
    const int width12 = QFontMetrics(at12).horizontalAdvance(sixty) + 1;
    const int growth = QFontMetrics(at13).horizontalAdvance(sixty) - width12;
    ASSERT_GT(growth, 30) << "a size larger asks more than the spare room";
    const auto shrunkName = [&](QWidget* row, int roomAfter) {
        auto* name = new FittingLabel(sixty, row);
        name->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 14));
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        name->setGeometry(8, 0, width12, 30);
        row->resize(8 + width12 + roomAfter, 30);
    };
    const struct
    {
        const char* row;
        std::function<void(QWidget*)> make;
        int faults;
    } cases[] = {
        {"a name indented 30 px after its icon, ended a gap before its figure",
         [&](QWidget* row) {
             QLabel* figure = label(row, QStringLiteral("$9,999,999.99"), QRect(150, 0, 162, 30), 14, Qt::AlignRight);
             const int figureLeft = 312 - figure->fontMetrics().horizontalAdvance(figure->text());
             label(row, QString(), QRect(0, 0, 24, 30))->setPixmap(QPixmap(24, 24));
             elidedName(row, QRect(54, 0, figureLeft - 6 - 54, 30), Qt::AlignLeft);
         },
         0},
        {"a name aligned right, ended in \"…\" with its row's left empty",
         [&](QWidget* row) { elidedName(row, QRect(160, 0, 150, 30), Qt::AlignRight); }, 1},
        {"a name shrunk a size, the room beside it too little for a size larger",
         [&](QWidget* row) { shrunkName(row, growth - 10); }, 0},
        {"a name shrunk a size, with room beside it for a size larger",
         [&](QWidget* row) { shrunkName(row, growth + 10); }, 1},
        {"a figure in a sign of another script, shrunk in its box",
         [](QWidget* row) {
             label(row, QStringLiteral("Spent"), QRect(8, 0, 60, 30), 12);
             label(row, QString::fromUtf8("\u202A\u0644.\u062F 24,999,999.98\u202C"), QRect(120, 0, 192, 30), 9,
                   Qt::AlignRight);
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        QWidget row;
        row.resize(320, 30);
        row.setStyleSheet(QStringLiteral("background: white;"));
        c.make(&row);
        const QStringList faults = roomFaults(&row);
        EXPECT_EQ(faults.size(), c.faults) << joined(faults);
    }
}

namespace {

// The shade a modal card lays over the screen behind it.
class Veil : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(20, 28, 38, 200)); }
};

} // namespace

// Contrast is asked of money as a person reads it on screen: a date whose
// year follows a comma is no figure, and a figure under another layer's veil
// (the screen behind a modal card) is not read through the veil; the same
// texts in pale grey, a figure with nothing over it, still fail.
TEST(ScreenSweepChecksTest, ContrastIsAskedOfFiguresAPersonReadsNow)
{
    const auto contrastFaults = [](QWidget* root) {
        QStringList found = screenTextFaults(root, TextCheck::All);
        found.removeIf([](const QString& fault) { return !fault.startsWith(QLatin1String("contrast: ")); });
        return found;
    };
    const QString pale = QStringLiteral("color: #B9B9B9; background: transparent;");
    const struct
    {
        const char* text;
        bool veiled;
        int faults;
    } cases[] = {
        {"Mar 09,2015", false, 0},
        {"$1,250.00", true, 0},
        {"$1,250.00", false, 1},
        {"1,250.00", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.veiled ? " under a veil" : ""));
        QWidget window;
        window.resize(320, 120);
        auto* page = new QWidget(&window);
        page->setGeometry(window.rect());
        page->setStyleSheet(QStringLiteral("background: white;"));
        auto* row = new QWidget(page);
        row->setGeometry(0, 40, 320, 30);
        label(row, QString::fromUtf8(c.text), QRect(8, 0, 200, 30))->setStyleSheet(pale);
        if (c.veiled)
            (new Veil(&window))->setGeometry(window.rect());
        const QStringList faults = contrastFaults(&window);
        EXPECT_EQ(faults.size(), c.faults) << joined(faults);
    }
}

// What the sweep clicks: whole words reaching outside the program are left
// alone, a word that only holds one ("Generate" holds "rate") is clicked.
TEST(ScreenSweepChecksTest, ItClicksWhatDoesNotLeaveTheProgram)
{
    for (const char* title : {"Generate Report", "Separate", "Moderate Spending", "Recurring"}) {
        QPushButton button(QString::fromUtf8(title));
        EXPECT_TRUE(mayClick(&button)) << title;
    }
    for (const char* title : {"Email", "E-mail", "Send", "Rate Zentrova", "Write a Review", "Feedback", "Mail"}) {
        QPushButton button(QString::fromUtf8(title));
        EXPECT_FALSE(mayClick(&button)) << title;
    }
}

namespace {

// A screen whose texts are drawn over each other, under a hint laid over
// it at its first showing.
class HintedScreen : public ViewController
{
public:
    explicit HintedScreen(QObject* owner)
        : ViewController(owner)
    {
        label(view(), QStringLiteral("Rent of the Apartment"), QRect(8, 100, 300, 30));
        label(view(), QStringLiteral("$1,250,000.00"), QRect(60, 100, 300, 30));
        guide = new GuideOverlay(QStringLiteral("Tap an account to see its transactions."), QStringLiteral("Got it"),
                                 QStringLiteral("SweepChecksHint"), view());
        guide->setGeometry(view()->rect());
    }

    GuideOverlay* guide = nullptr;
};

} // namespace

// A screen under a hint is read as it shows once the hint is closed; a
// dialog opened in a window of its own is read too; a click that found its
// button gone fails the sweep.
TEST(ScreenSweepChecksTest, ItLooksUnderHintsIntoDialogsAndFailsOnAMissingClick)
{
    QObject owner; // the screen stays the test's, the window goes first
    Window window;
    HintedScreen& screen = *new HintedScreen(&owner);
    window.setRootViewController(&screen);
    window.show();
    screen.view()->resize(window.size());
    screen.guide->setGeometry(screen.view()->rect());
    screen.guide->show();
    screen.guide->raise();

    SweepRecord hinted;
    hinted.look(QStringLiteral("hinted"), window);
    EXPECT_FALSE(hinted.faults().filter(QStringLiteral("without its hints, overlap")).isEmpty()) << joined(hinted.faults());
    EXPECT_TRUE(screen.guide->isVisible()) << "the hint shows again after the look";

    screen.guide->hide();
    QDialog dialog(&window);
    dialog.setWindowTitle(QStringLiteral("Choose a Photo"));
    dialog.resize(320, 200);
    label(&dialog, kLongName, QRect(8, 0, 100, 30));
    dialog.show();
    SweepRecord withDialog;
    withDialog.look(QStringLiteral("a dialog"), window);
    EXPECT_FALSE(withDialog.faults().filter(QStringLiteral("in the dialog \"Choose a Photo\", cut")).isEmpty())
        << joined(withDialog.faults());
    dialog.hide();

    SweepRecord missed;
    missed.missedClick(QStringLiteral("accounts › \"Edit\""));
    EXPECT_NONFATAL_FAILURE(missed.report({}), "missing: the click found its button or row gone");
}

namespace {

PdfLine pdfLine(int page, const char* text)
{
    return {page, QString::fromUtf8(text), {}};
}

} // namespace

// A transaction report's rows add up to the total of their group, whatever
// page each stands on; a row whose figure went below the page's foot, or
// stands apart from its date, fails.
TEST(ScreenSweepChecksTest, AReportsFiguresAddUpToItsTotals)
{
    const QList<PdfLine> whole{
        pdfLine(1, "Total Expense: - $1,000.00 Total Cleared: $0.00 3 Transactions"),
        pdfLine(1, "Everyday Checking"),
        pdfLine(1, "Date Payee Category Amount Memo"),
        pdfLine(1, "Mar 2, 2015 Acme Salary $3,200.00 Birthday present for"),
        pdfLine(1, "the neighbours' twins"),
        pdfLine(2, "Everyday Checking"),
        pdfLine(2, "Date Payee Category Amount Memo"),
        pdfLine(2, "Mar 3, 2015 Mall Groceries - $1,000.00"),
        pdfLine(2, "Mar 4, 2015 Mall Groceries - \u200E$200.50"),
        pdfLine(2, "Total: $1,999.50"),
    };
    EXPECT_TRUE(transactionReportFigureFaults(whole).isEmpty()) << joined(transactionReportFigureFaults(whole));

    QList<PdfLine> lost = whole;
    lost[3] = pdfLine(1, "Birthday present for"); // the row's date and figure below the foot
    const QStringList faults = transactionReportFigureFaults(lost);
    ASSERT_EQ(faults.size(), 1) << joined(faults);
    EXPECT_TRUE(faults.first().contains(QStringLiteral("add up to -1200.50, its total reads 1999.50")))
        << joined(faults);

    QList<PdfLine> apart = whole;
    apart[3] = pdfLine(1, "Mar 2, 2015 Acme Salary Birthday present for");
    apart.insert(4, pdfLine(1, "$3,200.00"));
    EXPECT_EQ(transactionReportFigureFaults(apart).size(), 2) << joined(transactionReportFigureFaults(apart));
}

// A report page's figure cut by "…" is found in its words; a name ended so
// is not.
TEST(ScreenSweepChecksTest, AReportFigureCutByAnEllipsisIsFound)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cut.pdf"));
    {
        QPdfWriter pdf(path);
        QPainter painter(&pdf);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        painter.drawText(QPointF(200, 400), QStringLiteral("Birthday present for the…"));
        painter.drawText(QPointF(200, 1200), QStringLiteral("$1,250,0…"));
    }
    const QStringList faults = pdfTextFaults(path);
    ASSERT_EQ(faults.size(), 1) << joined(faults);
    EXPECT_TRUE(faults.first().contains(QStringLiteral("\"$1,250,0…\" is cut"))) << joined(faults);
}
