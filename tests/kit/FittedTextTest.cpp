#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "DrawnTexts.h"
#include "kit/FigureRow.h"
#include "kit/FigureText.h"
#include "kit/FittedText.h"
#include "kit/FittingLabel.h"
#include "kit/Fonts.h"

namespace {

QFont bold(int pixels)
{
    return Fonts::named(QStringLiteral("HelveticaNeue-Bold"), pixels);
}

int widthOf(const FittedText& fitted)
{
    return QFontMetrics(fitted.font).horizontalAdvance(fitted.text);
}

} // namespace

// A figure shows whole at any width a ledger can ask of it: in its own size
// where it fits, smaller down to the least size, and smaller still only when
// the least size does not fit it; never with an ellipsis.
TEST(FittedTextTest, AFigureShrinksAndIsNeverElided)
{
    const struct
    {
        const char* figure;
        int width;
        int least;
        int expectedPixels; // 0: below the least size
    } cases[] = {
        {"$8.50", 100, 10, 14},
        {"- $122.50", 100, 10, 14},
        {"- $1,250,000.00", 100, 10, 0},
        {"- $9,999,999.99", 44, 9, 0},
        {"$23,396,366.40", 90, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figure);
        const QString figure = QString::fromLatin1(c.figure);
        const FittedText fitted = FittedText::figure(bold(14), figure, c.width, c.least);
        EXPECT_EQ(fitted.text, figure);
        EXPECT_LE(widthOf(fitted), c.width);
        if (c.expectedPixels)
            EXPECT_EQ(fitted.font.pixelSize(), c.expectedPixels);
        else
            EXPECT_LT(fitted.font.pixelSize(), 14);
    }
    // The same text that is not a figure is elided at the least size.
    const FittedText name = FittedText::fit(bold(14), QStringLiteral("- $9,999,999.99"), 44, 9);
    EXPECT_TRUE(name.text.endsWith(QChar(0x2026)));
}

// In a text that ends in a figure, only what comes before the figure gives
// way, and the larger size is kept while it can.
TEST(FittedTextTest, OnlyWhatPrecedesTheFigureIsElided)
{
    const QString text = QStringLiteral("Monthly budget: $9,999,999.99");
    const qsizetype start = text.indexOf(QLatin1Char('$'));
    const int width = QFontMetrics(bold(10)).horizontalAdvance(QStringLiteral("Mon… $9,999,999.99"));
    const FittedText fitted = FittedText::figure(bold(14), text, width, 10, {}, start);
    EXPECT_TRUE(fitted.text.endsWith(QStringLiteral("$9,999,999.99")));
    EXPECT_TRUE(fitted.text.contains(QChar(0x2026)));
    EXPECT_EQ(fitted.font.pixelSize(), 10);
    EXPECT_LE(widthOf(fitted), width);
}

// The step-down runs on the measure it is given (a page's fonts measure
// otherwise than the screen's).
TEST(FittedTextTest, TheMeasureDecidesTheSize)
{
    const auto halfAPixelSizeEach = [](const QFont& font, const QString& text) {
        return qreal(text.size() * font.pixelSize()) * 0.5;
    };
    // 10 characters at half a pixel size each: 70 fits at 14, 50 at 10.
    const auto sizeAt = [&](int width) {
        return FittedText::figure(bold(14), QStringLiteral("$12,345.67"), width, 6, halfAPixelSizeEach).font.pixelSize();
    };
    EXPECT_EQ(sizeAt(70), 14);
    EXPECT_EQ(sizeAt(50), 10);
    EXPECT_EQ(sizeAt(20), 4);
}

// A label that keeps its figure whole draws it inside its box, where a plain
// label in the same box loses the sign past its left edge, and the check
// that the screens' tests use tells the two apart.
TEST(FigureTextTest, ALabelDrawsItsFigureWholeInsideItsBox)
{
    QWidget row;
    row.resize(300, 25);
    QLabel* plain = new QLabel(QStringLiteral("- $1,250,000.00"), &row);
    QLabel* kept = FigureText::keepWhole(new QLabel(QStringLiteral("- $1,250,000.00"), &row));
    for (QLabel* label : {plain, kept}) {
        label->setFont(bold(12));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    plain->setGeometry(0, 0, 80, 25);
    kept->setGeometry(150, 0, 80, 25);

    const QStringList faults = moneyTextFaults(&row);
    ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(faults.first().startsWith(QStringLiteral("clipped"))) << faults.first().toStdString();
    EXPECT_EQ(kept->text(), QStringLiteral("- $1,250,000.00"));
    EXPECT_EQ(kept->font().pixelSize(), 12) << "the label's own font stays as set";
    const FittedText shown = FigureText::fitted(kept);
    EXPECT_LE(widthOf(shown), 80);

    // A cut figure and two figures drawn over each other are faults too.
    plain->hide();
    auto* cut = new QLabel(QStringLiteral("$1,50…"), &row);
    cut->setGeometry(0, 0, 80, 25);
    auto* over = new QLabel(QStringLiteral("$1,500.00"), &row);
    over->setGeometry(160, 0, 80, 25);
    const QStringList more = moneyTextFaults(&row);
    EXPECT_TRUE(more.filter(QStringLiteral("elided")).size() == 1) << more.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(more.filter(QStringLiteral("drawn over")).isEmpty()) << more.join(QLatin1Char('\n')).toStdString();
}

// A name in a label too narrow for it is cut mid-letter at the label's edge,
// and the check that the screens' tests use finds it; the same name in a
// fitting label shrinks and is elided inside its box, and a field that is
// typed in scrolls its text to the caret, which is not a cut.
TEST(FittingLabelTest, ALongNameIsElidedInsideItsBoxWhereAPlainLabelCutsIt)
{
    const QString name = QStringLiteral("ƒ - Netherlands Antillean Guilder");
    QWidget row;
    row.resize(400, 100);
    QLabel* plain = new QLabel(name, &row);
    FittingLabel* fitting = new FittingLabel(name, &row);
    QLineEdit* field = new QLineEdit(name, &row);
    int top = 0;
    for (QWidget* box : std::initializer_list<QWidget*>{plain, fitting, field}) {
        box->setFont(bold(15));
        box->setGeometry(0, top, 120, 25);
        top += 30;
    }

    const QStringList faults = cutTextFaults(&row);
    ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(faults.first().startsWith(QStringLiteral("cut: \"ƒ - Netherlands"))) << faults.first().toStdString();
    const FittedText shown = fitting->fitted();
    EXPECT_TRUE(shown.text.endsWith(QChar(0x2026)));
    EXPECT_EQ(shown.font.pixelSize(), FittedText::kLeastReadablePixels);
    EXPECT_LE(widthOf(shown), fitting->width());

    // A label that wraps its words shows them all, on lines of its width.
    plain->hide();
    field->hide();
    fitting->setWordWrap(true);
    fitting->setGeometry(0, 0, 200, 60);
    QString drawn;
    for (const DrawnText& line : drawnTexts(&row))
        drawn += line.text;
    EXPECT_TRUE(drawn.endsWith(QStringLiteral("Guilder"))) << drawn.toStdString();
    EXPECT_TRUE(cutTextFaults(&row).isEmpty()) << cutTextFaults(&row).join(QLatin1Char('\n')).toStdString();
}

// A row's figure is laid out first: the name beside it ends, with a gap,
// before the figure's sign whatever the sign's script and length, a step
// smaller and elided where it must; the figure keeps its own size where its
// box holds it, and a figure that its box cannot hold at a readable size takes
// room from the name instead of shrinking further.
TEST(FigureRowTest, TheNameBesideAFigureGivesWayToItWholeSign)
{
    const QString name = QStringLiteral("Payment of Electricity and Water for the Whole House");
    const struct
    {
        const char* figure;
        QRect box;
        bool ownSize; // drawn in the label's own 14 px
    } cases[] = {
        {"$8.50", QRect(110, 0, 200, 30), true},
        {"-﷼500,000.00", QRect(110, 0, 200, 30), true},
        {"- ل.د 100.00", QRect(110, 0, 200, 30), true},
        {"-¥1,250,000", QRect(110, 0, 200, 30), true},
        {"- $9,999,999.99", QRect(250, 0, 60, 30), false}, // a box made for short figures
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figure);
        QWidget row;
        row.resize(320, 30);
        auto* nameLabel = new QLabel(name, &row);
        nameLabel->setGeometry(8, 0, 220, 30);
        auto* figure = new QLabel(QString::fromUtf8(c.figure), &row);
        figure->setGeometry(c.box);
        figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QLabel* label : {nameLabel, figure})
            label->setFont(bold(14));
        FigureRow::keep(figure, {nameLabel});

        const QStringList faults = screenTextFaults(&row);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        // A sign of another script is drawn as a run of its own.
        DrawnText drawnName, drawnFigure;
        for (const DrawnText& drawn : drawnTexts(&row)) {
            DrawnText& whole = drawn.painter == figure ? drawnFigure : drawnName;
            whole.line = whole.line.isNull() ? drawn.line : whole.line | drawn.line;
            whole.text += drawn.text;
            whole.font = drawn.font;
        }
        EXPECT_EQ(FigureRow::fittedFigure(figure).text, QString::fromUtf8(c.figure)) << "the figure shows whole";
        EXPECT_LE(drawnName.line.right() + FigureRow::kGap, drawnFigure.line.left() + 0.5)
            << "the name ends at " << drawnName.line.right() << ", the figure begins at " << drawnFigure.line.left();
        EXPECT_TRUE(drawnName.text.endsWith(QChar(0x2026))) << drawnName.text.toStdString();
        EXPECT_GE(QFontInfo(drawnName.font).pixelSize(), 13) << "the name shrinks one step at most";
        if (c.ownSize)
            EXPECT_EQ(QFontInfo(drawnFigure.font).pixelSize(), 14);
        else
            EXPECT_EQ(QFontInfo(drawnFigure.font).pixelSize(), FittedText::kLeastReadablePixels);
    }
}

// A row refilled with a longer figure (a list's cell shown again for another
// record) lays its name out again; one whose figure has gone gives the name
// its whole box back.
TEST(FigureRowTest, ARefilledRowLaysItsNameOutAgain)
{
    QWidget row;
    row.resize(320, 30);
    auto* name = new QLabel(QStringLiteral("Mall of the Emirates"), &row);
    name->setGeometry(8, 0, 220, 30);
    auto* figure = new QLabel(QStringLiteral("$8.50"), &row);
    figure->setGeometry(110, 0, 200, 30);
    figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* label : {name, figure})
        label->setFont(bold(14));
    FigureRow::keep(figure, {name});
    EXPECT_EQ(FigureRow::fittedBeside(name).text, name->text()) << "a short figure leaves the name whole";

    figure->setText(QStringLiteral("- ل.د 1,234,567,890.00"));
    EXPECT_TRUE(screenTextFaults(&row).isEmpty()) << screenTextFaults(&row).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(FigureRow::fittedBeside(name).text.endsWith(QChar(0x2026)));

    figure->clear();
    EXPECT_EQ(FigureRow::fittedBeside(name).text, name->text());
}
