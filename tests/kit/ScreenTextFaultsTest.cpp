// The painted-text check that the screens' tests run over whole windows:
// each fault it names is found on a small row made to show it, and a row
// laid out well shows none.
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

#include "DrawnTexts.h"
#include "kit/FigureRow.h"
#include "kit/FigureText.h"
#include "kit/FittingLabel.h"
#include "kit/Fonts.h"

namespace {

QLabel* label(QWidget* row, QLabel* made, const QString& text, const QRect& box, int pixels,
              Qt::Alignment alignment = Qt::AlignLeft)
{
    made->setParent(row);
    made->setText(text);
    made->setGeometry(box);
    made->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), pixels));
    made->setAlignment(alignment | Qt::AlignVCenter);
    return made;
}

QString joined(const QStringList& faults)
{
    return faults.join(QStringLiteral("\n  "));
}

} // namespace

TEST(ScreenTextFaultsTest, EachFaultIsFoundAndNamed)
{
    const QString name = QStringLiteral("Payment of Electricity and Water for the Whole House");
    const struct
    {
        const char* fault;
        std::function<void(QWidget*)> make;
        const char* expected; // how the fault's line begins
    } cases[] = {
        {"a name laid out as if the figure were short, over its sign",
         [&](QWidget* row) {
             label(row, new FittingLabel, name, QRect(8, 0, 220, 30), 14);
             label(row, FigureText::keepWhole(new QLabel), QStringLiteral("-﷼500,000.00"), QRect(110, 0, 200, 30),
                   14, Qt::AlignRight);
         },
         "overlap: \"Payment of Electricity"},
        {"a name cut mid-letter at its box's edge",
         [&](QWidget* row) { label(row, new QLabel, name, QRect(8, 0, 120, 30), 14); }, "cut: \"Payment of"},
        {"a figure half under a button",
         [](QWidget* row) {
             label(row, new QLabel, QStringLiteral("$1,234,567.89"), QRect(8, 0, 200, 30), 14);
             auto* minus = new QPushButton(row);
             minus->setGeometry(0, 0, 30, 30);
         },
         "under a QPushButton"},
        {"a figure shrunk until it cannot be read",
         [](QWidget* row) {
             label(row, FigureText::keepWhole(new QLabel), QStringLiteral("$1,234,567.89"), QRect(8, 0, 30, 30), 14,
                   Qt::AlignRight);
         },
         "too small: \"$1,234,567.89\""},
        {"a figure cut by an ellipsis",
         [](QWidget* row) { label(row, new QLabel, QStringLiteral("$1,234,5…"), QRect(8, 0, 200, 30), 14); },
         "elided: \"$1,234,5…\""},
        {"a figure cut by an ellipsis after its separator",
         [](QWidget* row) { label(row, new QLabel, QStringLiteral("$1,234,…"), QRect(8, 0, 200, 30), 14); },
         "elided: \"$1,234,…\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        QWidget row;
        row.resize(320, 30);
        c.make(&row);
        const QStringList faults = screenTextFaults(&row);
        ASSERT_FALSE(faults.isEmpty());
        for (const QString& fault : faults)
            EXPECT_TRUE(fault.startsWith(QString::fromUtf8(c.expected))) << joined(faults).toStdString();
    }
}

// The same texts laid out by the row rule, or shown by a sheet that hides
// them wholly, have no fault; a control that sits beside a text, clear of
// it, is none either.
TEST(ScreenTextFaultsTest, ACleanScreenHasNone)
{
    QWidget window;
    window.resize(320, 200);
    QLabel* name = label(&window, new QLabel, QStringLiteral("Payment of Electricity and Water for the Whole House"),
                         QRect(8, 0, 220, 30), 14);
    QLabel* figure = label(&window, new QLabel, QStringLiteral("-﷼500,000.00"), QRect(110, 0, 200, 30), 14,
                           Qt::AlignRight);
    FigureRow::keep(figure, {name});
    label(&window, new FittingLabel, QStringLiteral("Everyday Checking Account of the House"), QRect(8, 40, 120, 30),
          14);
    // A name ended after a comma of its own is no cut figure.
    label(&window, new QLabel, QStringLiteral("Birthday present for the twins,…"), QRect(8, 120, 300, 30), 14);
    auto* button = new QPushButton(QStringLiteral("Save"), &window);
    button->setGeometry(200, 40, 80, 30);
    EXPECT_TRUE(screenTextFaults(&window).isEmpty()) << joined(screenTextFaults(&window)).toStdString();

    // Texts drawn over each other under an opaque sheet are not on screen.
    label(&window, new QLabel, QStringLiteral("Rent $1,250,000.00"), QRect(8, 80, 300, 30), 14);
    label(&window, new QLabel, QStringLiteral("Groceries"), QRect(40, 80, 300, 30), 14);
    auto* sheet = new QWidget(&window);
    sheet->setGeometry(0, 75, 320, 125);
    sheet->setAutoFillBackground(true);
    label(sheet, new QLabel, QStringLiteral("Delete this account?"), QRect(8, 10, 300, 30), 14);
    EXPECT_TRUE(screenTextFaults(&window).isEmpty()) << joined(screenTextFaults(&window)).toStdString();
    sheet->hide();
    EXPECT_FALSE(screenTextFaults(&window).filter(QStringLiteral("overlap")).isEmpty())
        << "without the sheet the two texts show over each other";
}

// A drop-down panel laid over a screen from outside its rows covers part of
// a caption and of figures: they are covered by another layer, not cut. A
// text that runs past its own box is still cut under such a panel, and one
// that an opaque widget of its own row hides in part is cut too.
TEST(ScreenTextFaultsTest, ATextPartlyUnderAnotherLayerIsCoveredNotCut)
{
    QWidget window;
    window.resize(320, 200);
    auto* header = new QWidget(&window);
    header->setGeometry(0, 0, 320, 80);
    QLabel* caption = label(header, new QLabel, QStringLiteral("Income (1)"), QRect(200, 0, 110, 30), 12);
    label(header, FigureText::keepWhole(new QLabel), QStringLiteral("- $9,999,999.99"), QRect(150, 40, 160, 30), 14,
          Qt::AlignRight);
    auto* panel = new QWidget(&window);
    panel->setGeometry(0, 0, 214, 120);
    panel->setAutoFillBackground(true);
    label(panel, new QLabel, QStringLiteral("Month"), QRect(20, 10, 150, 30), 14);
    panel->raise();
    EXPECT_TRUE(screenTextFaults(&window).isEmpty()) << joined(screenTextFaults(&window)).toStdString();

    // Its own box too narrow for it: cut, whatever lies over it.
    caption->setGeometry(200, 0, 40, 30);
    const QStringList narrow = screenTextFaults(&window);
    ASSERT_EQ(narrow.size(), 1) << joined(narrow).toStdString();
    EXPECT_TRUE(narrow.first().startsWith(QStringLiteral("cut: \"Income (1)\""))) << narrow.first().toStdString();

    // Without the panel, a patch of its own row laid over the caption cuts it.
    caption->setGeometry(200, 0, 110, 30);
    panel->hide();
    auto* patch = new QWidget(header);
    patch->setGeometry(0, 0, 214, 30);
    patch->setAutoFillBackground(true);
    patch->raise();
    EXPECT_FALSE(screenTextFaults(&window).filter(QStringLiteral("cut: \"Income (1)\"")).isEmpty())
        << joined(screenTextFaults(&window)).toStdString();
}
