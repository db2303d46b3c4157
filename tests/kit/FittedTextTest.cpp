#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "DrawnTexts.h"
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
    EXPECT_EQ(shown.font.pixelSize(), FittingLabel::kLeastPixelSize);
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
