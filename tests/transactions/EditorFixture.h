#pragma once

#include "FinishFades.h"
#include "Moments.h"
#include "ScreenshotPage.h"
#include "screens/ScreenSessionFixture.h"
#include "kit/AlertView.h"
#include "kit/NavigationController.h"
#include "kit/Window.h"
#include "model/Accounts.h"
#include "model/Category.h"
#include "model/Transaction.h"
#include "screens/PhoneArt.h"
#include "screens/TabletArt.h"
#include "screens/TabletModuleViewController.h"
#include "store/Clock.h"

// A tablet module that opens editors and counts the refreshes they ask of
// it; the store has changed for it each time.
class CountingModule : public TabletModuleViewController
{
public:
    CountingModule(Session& session, const QString& title) : TabletModuleViewController(session, title) {}
    int refreshes = 0;

protected:
    void reloadFromStore() override
    {
        ++refreshes;
        setNeedsReload();
    }
};

// The editor screens' surroundings: a session on a store with two accounts
// and a few categories, a fixed "now", and a window to show screens in.
class EditorScreenTest : public ScreenSessionTest
{
protected:
    void SetUp() override
    {
        ScreenSessionTest::SetUp();
        Clock::setFixedNow(at("2026-03-10 14:25:00"));
        cash = account("Cash");
        bank = account("Bank");
        notSure = category("Not Sure", "EXPENSE");
        notSure->setIsDefault(true);
        food = category("Food", "EXPENSE");
        salary = category("Salary", "INCOME");
        ASSERT_TRUE(context.save());
    }
    void TearDown() override
    {
        for (AlertView* alert : AlertView::openAlerts())
            alert->tapButton(0);
        settle();
        Clock::release();
    }

    Category* category(const char* name, const char* type)
    {
        auto* x = context.insert<Category>();
        x->setCategoryName(QString::fromLatin1(name));
        x->setCategoryType(QString::fromLatin1(type));
        return x;
    }
    Transaction* stored(const char* type, double amount, Category* cat)
    {
        auto* t = context.insert<Transaction>();
        t->setTransactionType(QString::fromLatin1(type));
        t->setAmount(amount);
        t->setCategory(cat);
        t->setExpenseAccount(QLatin1String(type) == QLatin1String("income") ? nullptr : cash);
        t->setIncomeAccount(QLatin1String(type) == QLatin1String("expense") ? nullptr : bank);
        t->setDateTime(at("2026-03-01 08:30:00"));
        t->setRecurringType(QStringLiteral("No Recurring"));
        t->setNotes(QStringLiteral("weekly shop"));
        EXPECT_TRUE(context.save());
        return t;
    }

    Accounts* cash = nullptr;
    Accounts* bank = nullptr;
    Category* notSure = nullptr;
    Category* food = nullptr;
    Category* salary = nullptr;
};

// Pictures of the editors for a person to look at, in the editors'
// surroundings with the art of both devices.
class EditorPictureTest : public PictureTest<EditorScreenTest>
{
protected:
    void setUpPictures() override
    {
        PhoneArt::registerImages();
        TabletArt::registerImages();
    }

    void shoot(QWidget& widget, const char* name)
    {
        settle();
        finishFades(&widget);
        const QString path = QDir(screenshotDir()).filePath(QString::fromLatin1(name));
        ASSERT_TRUE(widget.grab().save(path)) << path.toStdString();
    }
};
