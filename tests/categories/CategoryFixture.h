/*
 * Test fixtures that fill a store with categories and expenses and put a screen in front of the
 * tests. Records made by the helpers stay pending in the shared context until saveAll() commits
 * them, so a test builds its ledger, saves it and then works on it. show() places a screen at the
 * root of a new navigation stack in a new window, and TearDown() takes prompts and window down
 * before the base fixture's own teardown.
 */
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <memory>

#include "ScreenshotPage.h"
#include "kit/NavigationController.h"
#include "kit/PromptView.h"
#include "kit/Window.h"
#include "screens/ScreenSessionFixture.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/Category.h"
#include "model/Transaction.h"
#include "store/UnitOfWork.h"

// A saved ledger of categories for the category screens and their forms, and
// a window in which a screen is shown at the root of a navigation stack.
class CategoryTest : public ScreenSessionTest
{
protected:
    void TearDown() override
    {
        for (PromptView* prompt : PromptView::openPrompts())
            prompt->dismiss();
        window.reset();
        // deleteLater() only posts an event, so the pending deletions are delivered here, before
        // the base teardown runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ScreenSessionTest::TearDown();
    }

    template <class Screen>
    Screen* show(Screen* screen, const QSize& size = Window::phoneSize())
    {
        window = std::make_unique<Window>(size);
        // Replaced on each call, so a pointer kept from an earlier show() is not the current
        // stack.
        navigation = new NavigationController(screen);
        window->setRootViewController(navigation);
        window->show();
        return screen;
    }

    Category* category(const QString& name, const QString& type = QStringLiteral("EXPENSE"), bool system = false)
    {
        Category* c = context.insert<Category>();
        c->setCategoryName(name);
        c->setCategoryType(type);
        c->setIconName(QStringLiteral("auto.png"));
        c->setIsSystemRecord(system);
        return c;
    }

    Transaction* expense(double amount, Category* c)
    {
        // The first expense creates the account and later ones share it; a test without expenses
        // has none.
        if (!wallet) {
            wallet = context.insert<Accounts>();
            wallet->setAccName(QStringLiteral("Wallet"));
        }
        Transaction* t = context.insert<Transaction>();
        t->setAmount(amount);
        t->setCategory(c);
        t->setExpenseAccount(wallet);
        t->setDateTime(QDateTime(QDate(2015, 1, 10), QTime(12, 0)));
        return t;
    }

    void saveAll() { ASSERT_TRUE(context.save()); }

    QStringList names() const
    {
        QStringList all;
        for (const Category* c : context.fetch<Category>({}, sortBy(&Category::categoryName)))
            all.append(c->categoryName());
        return all;
    }

    Accounts* wallet = nullptr;
    std::unique_ptr<Window> window;
    NavigationController* navigation = nullptr;
};

// Pictures of the category and payee screens over the seeded categories, for
// a person to look at.
class CategoryPictureTest : public PictureTest<CategoryTest>
{
protected:
    void setUpPictures() override
    {
        session.actions.perform([&] { zvdc->initializeCategory(); });
    }

    void shoot(const QString& file) { ASSERT_TRUE(window->grab().save(QDir(screenshotDir()).filePath(file))); }

    Category* named(const QString& name) const
    {
        // With no category of that name, value(0) yields a null pointer.
        return context.fetch<Category>([&](const Category* c) { return c->categoryName() == name; }).value(0);
    }
};
