/*
 * Gives picker tests a window with a navigation stack, a settings file of their own and helpers
 * that insert records into the store. A test adds its records, then push() shows an opener with
 * the picker over it, and pickerIsOnTop() turns true once the opener is the top controller again.
 * TearDown() undoes this in reverse, window first and base session last.
 */
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <memory>

#include "FakeOpeners.h"
#include "kit/NavigationController.h"
#include "kit/PromptView.h"
#include "kit/UserDefaults.h"
#include "kit/Window.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Transaction.h"
#include "screens/ScreenSessionFixture.h"

// GoogleTest finds this overload through QString's namespace, so it has to stay in the global one
// for failures to print readable text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A shown window whose navigation stack starts with an opener; a picker is
// pushed over it as the opener would, and the store holds what a test adds.
class PickerTest : public ScreenSessionTest
{
protected:
    void SetUp() override
    {
        ScreenSessionTest::SetUp();
        UserDefaults::useFile(m_defaults.filePath(QStringLiteral("defaults.ini")));
    }

    void TearDown() override
    {
        for (PromptView* prompt : PromptView::openPrompts())
            prompt->dismiss();
        window.reset();
        // No event loop runs here, so deferred deletions are delivered by hand while the session
        // still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UserDefaults::useFile(QString());
        ScreenSessionTest::TearDown();
    }

    // Shows the opener as the first screen of a navigation stack and pushes
    // the picker over it.
    template <class Picker>
    Picker* push(ViewController* opener, Picker* picker, const QSize& size = Window::phoneSize())
    {
        window = std::make_unique<Window>(size);
        navigation = new NavigationController(opener);
        window->setRootViewController(navigation);
        window->show();
        navigation->push(picker, false);
        return picker;
    }

    bool pickerIsOnTop(ViewController* opener) const { return navigation->topViewController() == opener; }

    Category* category(const QString& name, bool expense = true)
    {
        auto* c = context.insert<Category>();
        c->setCategoryName(name);
        c->setCategoryType(expense ? QStringLiteral("EXPENSE") : QStringLiteral("INCOME"));
        return c;
    }
    Transaction* transactionIn(Category* c, double amount = 10)
    {
        auto* t = context.insert<Transaction>();
        t->setAmount(amount);
        t->setCategory(c);
        return t;
    }
    Payee* payee(const QString& name)
    {
        auto* p = context.insert<Payee>();
        p->setName(name);
        return p;
    }
    Accounts* account(const QString& name)
    {
        auto* a = context.insert<Accounts>();
        a->setAccName(name);
        return a;
    }
    // A failed save ends this helper but not the calling test, which runs on with the failure
    // recorded.
    void save() { ASSERT_TRUE(context.save()); }

    std::unique_ptr<Window> window;
    // Null until push() sets it, so pickerIsOnTop() needs a push() first.
    NavigationController* navigation = nullptr;

private:
    QTemporaryDir m_defaults;
};
