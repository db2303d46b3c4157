// The tablet's Spending module inside the tablet program: pictures of both
// layouts on a year of a ledger, and the range and sub-period choices.
#include "TabletShellFixture.h"

#include <QDir>
#include <QPushButton>

#include "analysis/ipad_CategoryViewController.h"
#include "kit/ImageButton.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Setting.h"
#include "model/Transaction.h"

namespace {

class TabletSpendingModuleTest : public TabletShellTest
{
protected:
    // A year of a household's spending up to the fixed "now" (March 10, 2015),
    // with a split of groceries and household goods each month.
    static void fillLedger(Context& c, Setting& settings)
    {
        settings.setCateDRstring(QStringLiteral("Monthly"));
        auto category = [&](const char* name, const char* type) {
            auto* cat = c.insert<Category>();
            cat->setCategoryName(QString::fromLatin1(name));
            cat->setCategoryType(QString::fromLatin1(type));
            return cat;
        };
        auto payee = [&](const char* name) {
            auto* p = c.insert<Payee>();
            p->setName(QString::fromLatin1(name));
            return p;
        };
        Category* salary = category("Salary", "INCOME");
        Category* interest = category("Interest", "INCOME");
        Category* housing = category("Housing", "EXPENSE");
        Category* food = category("Food", "EXPENSE");
        Category* dining = category("Food: Dining", "EXPENSE");
        Category* home = category("Household", "EXPENSE");
        Category* utilities = category("Utilities", "EXPENSE");
        Category* transport = category("Transport", "EXPENSE");
        Payee* employer = payee("Northwind Ltd");
        Payee* landlord = payee("Elm Street Lettings");
        Payee* grocer = payee("Corner Grocer");
        Payee* bistro = payee("Bistro 21");
        Payee* power = payee("City Power");
        auto add = [&](const char* kind, double amount, const QDate& day, Category* cat, Payee* who) {
            auto* t = c.insert<Transaction>();
            t->setTransactionType(QString::fromLatin1(kind));
            t->setAmount(amount);
            t->setDateTime(QDateTime(day, QTime(9, 0)));
            t->setCategory(cat);
            t->setPayee(who);
            t->setRecurringType(QStringLiteral("No Recurring"));
            return t;
        };
        const QDate today(2015, 3, 10);
        int n = 0;
        for (QDate month(2014, 3, 1); month <= today; month = month.addMonths(1), ++n) {
            add("income", 3200, month, salary, employer);
            add("income", 12.5 + n, month.addDays(27 > month.daysInMonth() - 1 ? 0 : 27), interest, nullptr);
            add("expense", 1200, month.addDays(1), housing, landlord);
            add("expense", 84.75 + n * 3, month.addDays(14), utilities, power);
            add("expense", 45 + (n % 4) * 10, month.addDays(9), transport, nullptr);
            for (int week = 0; week < 4; ++week) {
                const QDate day = month.addDays(3 + week * 7);
                if (day > today)
                    break;
                add("expense", 62.40 + week * 11.35, day, food, grocer);
                add("expense", 28.90 + week * 6.5, day.addDays(2), dining, bistro);
            }
            Transaction* split = add("expense", 90, month.addDays(5), nullptr, grocer);
            add("expense", 55, month.addDays(5), food, grocer)->setParTransaction(split);
            add("expense", 35, month.addDays(5), home, grocer)->setParTransaction(split);
        }
    }

    ipad_CategoryViewController& module()
    {
        root().categoryModuleBtn->click();
        settle();
        return *root().iCategoryViewController;
    }

    void shoot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("ZV_SCREENSHOT_DIR");
        settle();
        if (!folder.isEmpty()) {
            EXPECT_TRUE(window().grab().save(QDir(folder).filePath(name)));
        }
    }
};

TEST_F(TabletSpendingModuleTest, PicturesInBothOrientations)
{
    makeEarlierStore(fillLedger);
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        launch(orientation);
        const QString suffix = isPortrait(orientation) ? QStringLiteral("-portrait.png") : QStringLiteral("-landscape.png");
        ipad_CategoryViewController& spending = module();
        settle();
        ASSERT_FALSE(spending.piViewExpDateArray.isEmpty());
        shoot(QStringLiteral("spending") + suffix);
        spending.setCategoryMode(false);
        spending.setExpenseShown(false);
        shoot(QStringLiteral("spending-payees-income") + suffix);
        spending.setCategoryMode(true);
        spending.setExpenseShown(true);
        spending.dataRangeBtnAction(QStringLiteral("Yearly"));
        shoot(QStringLiteral("spending-yearly") + suffix);
    }
}

TEST_F(TabletSpendingModuleTest, ARangeIsKeptWithItsPeriodWhileASubPeriodIsNot)
{
    makeEarlierStore(fillLedger);
    launch(Orientation::Landscape);
    ipad_CategoryViewController& spending = module();
    EXPECT_EQ(spending.dateRangeString, QStringLiteral("Monthly"));
    ASSERT_EQ(spending.bars.columns.size(), 12);
    // March 2015 so far: the split counts once, through its parts.
    EXPECT_EQ(spending.bars.columns[0].titleString, QStringLiteral("Mar 2015"));

    spending.dataRangeBtnAction(QStringLiteral("Quarterly"));
    EXPECT_EQ(spending.subDateRangeArray.size(), 5);
    EXPECT_EQ(spending.startDate, QDateTime(QDate(2015, 1, 1), QTime(0, 0)));
    EXPECT_EQ(spending.bars.columns.size(), 5);
    EXPECT_EQ(delegate->settings->cateDRstring(), QStringLiteral("Quarterly"));
    EXPECT_EQ(delegate->settings->cateDRstartDate(), spending.startDate);

    spending.subdataRangeBtnAction(1);
    EXPECT_EQ(spending.startDate, QDateTime(QDate(2014, 10, 1), QTime(0, 0)));
    EXPECT_EQ(spending.endDate, QDateTime(QDate(2014, 12, 31), QTime(23, 59, 59)));
    EXPECT_EQ(spending.bars.columns[0].titleString, QStringLiteral("2014 Q4"));
    EXPECT_EQ(delegate->settings->cateDRstartDate(), QDateTime(QDate(2015, 1, 1), QTime(0, 0)));

    spending.dataRangeBtnAction(QStringLiteral("Weekly"));
    EXPECT_TRUE(spending.subDateRangeArray.isEmpty());
    EXPECT_EQ(spending.startDate, QDateTime(QDate(2015, 3, 8), QTime(0, 0)));
}

} // namespace
