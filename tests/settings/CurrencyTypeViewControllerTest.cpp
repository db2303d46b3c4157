#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>

#include "DrawnTexts.h"
#include "RefusedWrites.h"
#include "SettingsTestFixture.h"
#include "kit/TableView.h"
#include "settings/CurrencyCell.h"
#include "settings/CurrencyTable.h"
#include "settings/CurrencyTypeViewController.h"
#include "settings/ipad_CurrencyCell.h"
#include "settings/ipad_CurrencyTypeViewController.h"

namespace {

class CurrencyTypeViewControllerTest : public SettingsScreenTest
{
protected:
    // The list pushed over a page, as the General page pushes it.
    CurrencyTypeViewController* open(bool tablet)
    {
        navigation = show(new ViewController, tablet ? QSize(329, 620) : Window::phoneSize());
        list = tablet ? new ipad_CurrencyTypeViewController(session) : new CurrencyTypeViewController(session);
        list->selectedCurrency = session.settings->currency();
        navigation->push(list, false);
        settle();
        return list;
    }

    TableViewCell* cellAt(int row)
    {
        list->tableView->scrollToRowAtIndexPath(IndexPath::forRow(row, 0), TableView::ScrollPosition::Middle);
        settle();
        return list->tableView->cellForRowAtIndexPath(IndexPath::forRow(row, 0));
    }

    NavigationController* navigation = nullptr;
    CurrencyTypeViewController* list = nullptr;
};

TEST_F(CurrencyTypeViewControllerTest, TheTableHoldsItsTextsInOrderEachASymbolAndAName)
{
    const CurrencyTable& table = CurrencyTable::shared();
    ASSERT_EQ(table.count(), 157);
    EXPECT_EQ(table.currencyNameArray().first(), "Lek - Albanian Lek");
    EXPECT_EQ(table.currencyNameArray().last(), "ZK - Zambian Kwacha");
    EXPECT_EQ(table.rowOf(QStringLiteral("$ - US Dollar")), 148) << "the 149th text";
    QStringList texts = table.currencyNameArray();
    EXPECT_EQ(texts.removeDuplicates(), 0) << "every whole text is unique";
    EXPECT_EQ(table.symbolArray().count(QStringLiteral("$")), 20);
    EXPECT_EQ(table.symbolArray().at(17), "KM");
    EXPECT_EQ(table.nameArray().at(17), "Bosnia-Herzegovina");
}

TEST_F(CurrencyTypeViewControllerTest, TheStoredCurrencyAloneIsTickedAndScrolledToTheMiddle)
{
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        open(tablet);
        EXPECT_EQ(list->selectIndexPath, 148);
        const QRect row = list->tableView->rectForRowAtIndexPath(IndexPath::forRow(148, 0));
        const int middle = list->tableView->contentOffset() + list->tableView->viewport()->height() / 2;
        EXPECT_TRUE(row.top() <= middle && middle <= row.bottom() + 1) << row.top() << " " << middle;

        auto* ticked = static_cast<CurrencyCell*>(list->tableView->cellForRowAtIndexPath(IndexPath::forRow(148, 0)));
        ASSERT_TRUE(ticked);
        EXPECT_EQ(ticked->symbolLabel->text(), "$");
        EXPECT_EQ(ticked->nameLabel->text(), " - US Dollar");
        EXPECT_EQ(ticked->accessoryType(), TableViewCell::AccessoryType::Checkmark);
        // Every other row with the same symbol stays plain.
        for (int row = 0; row < CurrencyTable::shared().count(); ++row) {
            if (row != 148 && CurrencyTable::shared().symbolArray().at(row) == QLatin1String("$")) {
                EXPECT_EQ(cellAt(row)->accessoryType(), TableViewCell::AccessoryType::None) << row;
            }
        }
    }
}

// Every symbol is drawn: the Rial's sign (U+FDFC), which the Latin faces
// lack, in the face the program names for it rather than as the box of a
// missing glyph; and a long name takes its row's room, ending in "…" only
// where it is longer than its row.
TEST_F(CurrencyTypeViewControllerTest, TheRialsSignIsDrawnAndALongNameTakesItsRow)
{
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        open(tablet);
        auto* rial = static_cast<CurrencyCell*>(cellAt(CurrencyTable::shared().rowOf(QString::fromUtf8("\uFDFC - Iranian Rial"))));
        ASSERT_TRUE(rial);
        ASSERT_EQ(rial->symbolLabel->text(), QString(QChar(0xFDFC)));
        QTextLayout layout(rial->symbolLabel->text(), rial->symbolLabel->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        ASSERT_EQ(runs.size(), 1);
        EXPECT_EQ(runs[0].rawFont().familyName(), "Nazli");
        ASSERT_EQ(runs[0].glyphIndexes().size(), 1);
        EXPECT_NE(runs[0].glyphIndexes().first(), 0u) << "not the missing glyph's box";

        auto* venezuela = static_cast<CurrencyCell*>(
            cellAt(CurrencyTable::shared().rowOf(QStringLiteral("BsF - Venezuelan Bolivar Fuerte"))));
        ASSERT_TRUE(venezuela);
        const QLabel* name = venezuela->nameLabel;
        EXPECT_TRUE(name->text().startsWith(QStringLiteral(" - Venezuelan")));
        EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(name->text()), name->width());
        // On either device the name runs to a gap before its row's end, where
        // it fits whole.
        EXPECT_EQ(name->text(), QStringLiteral(" - Venezuelan Bolivar Fuerte"));
        const QStringList faults = screenTextFaults(list->view(), TextCheck::Usual | TextCheck::Room);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

// On the phone a long name runs to its row's end, where it shows whole, or
// to a gap before the tick of the chosen row, where it ends in "…": no name
// ends in "…" with room left beside it.
TEST_F(CurrencyTypeViewControllerTest, APhoneNameTakesItsRowUpToTheTick)
{
    const QString venezuelan = QStringLiteral("BsF - Venezuelan Bolivar Fuerte");
    for (const QString& chosen : {QStringLiteral("$ - US Dollar"), venezuelan}) {
        SCOPED_TRACE(chosen.toStdString());
        session.settings->setCurrency(chosen);
        open(false);
        auto* row = static_cast<CurrencyCell*>(cellAt(CurrencyTable::shared().rowOf(venezuelan)));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->accessoryType() == TableViewCell::AccessoryType::Checkmark, chosen == venezuelan);
        EXPECT_EQ(row->nameLabel->text().endsWith(QChar(0x2026)), chosen == venezuelan)
            << row->nameLabel->text().toStdString();
        const QStringList faults = screenTextFaults(&window, TextCheck::Usual | TextCheck::Room);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
    }
}

// Every sign of the table draws with real glyphs on both devices, from the
// program's faces or the fonts installed beside it for the other scripts
// (the Bengali Taka, the Nepalese Rupee in Devanagari, the full-width Yen and
// the Tenge's mark), never as the box of a missing glyph.
TEST_F(CurrencyTypeViewControllerTest, EverySignDrawsWithRealGlyphs)
{
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        std::unique_ptr<CurrencyCell> cell = tablet ? std::make_unique<ipad_CurrencyCell>(QStringLiteral("c"))
                                                    : std::make_unique<CurrencyCell>(QStringLiteral("c"));
        QStringList boxed;
        for (const QString& symbol : CurrencyTable::shared().symbolArray()) {
            QTextLayout layout(symbol, cell->symbolLabel->font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            qsizetype glyphs = 0;
            bool missing = false;
            for (const QGlyphRun& run : layout.glyphRuns()) {
                glyphs += run.glyphIndexes().size();
                missing = missing || run.glyphIndexes().contains(0u);
            }
            if (missing || glyphs == 0)
                boxed << symbol;
        }
        EXPECT_TRUE(boxed.isEmpty()) << "drawn as boxes: " << boxed.join(QStringLiteral(", ")).toStdString();
    }
}

// Every sign is drawn whole inside its label on both devices, a glyph that
// reaches past its pen's start (the Tunisian Dinar's, the Guilder's hook)
// included.
TEST_F(CurrencyTypeViewControllerTest, EverySignIsDrawnWholeInsideItsLabel)
{
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        std::unique_ptr<CurrencyCell> cell = tablet ? std::make_unique<ipad_CurrencyCell>(QStringLiteral("c"))
                                                    : std::make_unique<CurrencyCell>(QStringLiteral("c"));
        cell->resize(tablet ? 540 : 320, 50);
        for (const QString& symbol : CurrencyTable::shared().symbolArray()) {
            cell->symbolLabel->setText(symbol);
            const QImage picture = cell->symbolLabel->grab().toImage();
            int left = picture.width(), right = -1;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (qAlpha(picture.pixel(x, y)) > 40) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            ASSERT_GE(right, left) << symbol.toStdString() << " is drawn";
            EXPECT_GT(left, 0) << symbol.toStdString() << " cut at the left";
            EXPECT_LT(right, picture.width() - 1) << symbol.toStdString() << " cut at the right";
        }
    }
}

TEST_F(CurrencyTypeViewControllerTest, AChoiceIsSavedAtOnceAndEveryMoneyTextTakesItsSymbol)
{
    const struct
    {
        const char* text;
        const char* symbol;
    } choices[] = {{"€ - Euro", "€"}, {"KM - Bosnia-Herzegovina", "KM"}, {"SL Re - Sri Lanka Rupee", "SL Re"}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.text);
        open(false);
        const int row = CurrencyTable::shared().rowOf(QString::fromUtf8(choice.text));
        ASSERT_TRUE(list->tableView->tapRow(IndexPath::forRow(row, 0)));
        settle();
        EXPECT_EQ(inFile([](Setting& s) { return s.currency(); }), QString::fromUtf8(choice.text));
        EXPECT_EQ(zvnc.currenyStr(), QString::fromUtf8(choice.symbol));
        EXPECT_TRUE(zvnc.formatterString(12.5).startsWith(QString::fromUtf8(choice.symbol))) << zvnc.formatterString(12.5).toStdString();
        EXPECT_EQ(navigation->viewControllers().size(), 1) << "the list closed";
    }
    EXPECT_TRUE(root.calls.isEmpty()) << "the phone has no module to refresh";
}

TEST_F(CurrencyTypeViewControllerTest, TheTabletRefreshesTheModuleOnDisplayAfterAChoice)
{
    open(true);
    list->choose(CurrencyTable::shared().rowOf(QStringLiteral("€ - Euro")));
    settle();
    EXPECT_EQ(root.calls, QStringList{QStringLiteral("reFlashShownListModule")});
    EXPECT_EQ(zvnc.currenyStr(), "€");
}

TEST_F(CurrencyTypeViewControllerTest, AFailedSaveKeepsTheOldCurrencyAndTheListOpen)
{
    open(false);
    {
        WriteLockHeldElsewhere lock(documentsFile(QStringLiteral("screens.sqlite")));
        list->choose(CurrencyTable::shared().rowOf(QStringLiteral("€ - Euro")));
        settle();
    }
    EXPECT_EQ(notices.failedSaves, 1);
    EXPECT_EQ(session.settings->currency(), "$ - US Dollar") << "rolled back";
    EXPECT_EQ(zvnc.currenyStr(), "$");
    EXPECT_EQ(navigation->topViewController(), list);
    EXPECT_EQ(cellAt(148)->accessoryType(), TableViewCell::AccessoryType::Checkmark);
}

} // namespace
