// The tablet register's row: its marks stay apart.
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include "accounts/iPad_Account_TransactionCell.h"
#include "widgets/ClearCusBtn.h"

namespace {

// The row with the recurring mark and the cleared check shown or hidden.
QImage drawnRow(bool recurring, bool cleared)
{
    iPad_Account_TransactionCell cell(QStringLiteral("transactionCell"));
    cell.resize(705, 44);
    cell.cycleImageView->setVisible(recurring);
    cell.clearedIconBtn->setSelected(true);
    cell.clearedIconBtn->setVisible(cleared);
    return cell.grab().toImage();
}

} // namespace

TEST(TabletRegisterCell, TheRecurringMarkLeavesTheCheckMarkClear)
{
    const QImage neither = drawnRow(false, false);
    const QImage mark = drawnRow(true, false);
    const QImage check = drawnRow(false, true);
    ASSERT_EQ(neither.size(), mark.size());
    int markPixels = 0;
    int checkPixels = 0;
    int shared = 0;
    for (int y = 0; y < neither.height(); ++y)
        for (int x = 0; x < neither.width(); ++x) {
            const bool byMark = mark.pixel(x, y) != neither.pixel(x, y);
            const bool byCheck = check.pixel(x, y) != neither.pixel(x, y);
            markPixels += byMark;
            checkPixels += byCheck;
            shared += byMark && byCheck;
        }
    EXPECT_GT(markPixels, 0);
    EXPECT_GT(checkPixels, 0);
    EXPECT_EQ(shared, 0) << "pixels drawn by both marks";
}

// Amounts and balances in the millions keep their sign: the text is drawn
// whole inside its column, none of it cut off at the column's left edge.
TEST(TabletRegisterCell, FiguresInTheMillionsKeepTheirSign)
{
    iPad_Account_TransactionCell cell(QStringLiteral("transactionCell"));
    cell.resize(705, 44);
    cell.spentLabel->setText(QStringLiteral("- $3,336,528.50"));
    cell.runningBalanceLabel->setText(QStringLiteral("- $2,979,108.81"));
    for (QLabel* figure : {cell.spentLabel, cell.runningBalanceLabel}) {
        SCOPED_TRACE(figure->text().toStdString());
        const QImage drawn = figure->grab().toImage();
        const QRgb background = drawn.pixel(drawn.width() - 1, 0);
        int firstInk = drawn.width();
        for (int x = 0; x < drawn.width() && firstInk == drawn.width(); ++x)
            for (int y = 0; y < drawn.height(); ++y)
                if (drawn.pixel(x, y) != background) {
                    firstInk = x;
                    break;
                }
        EXPECT_GT(firstInk, 0) << "the text runs past the column's left edge";
        EXPECT_LT(firstInk, drawn.width() / 2) << "no text drawn";
    }
}
