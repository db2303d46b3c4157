#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "Moments.h"
#include "TempDocuments.h"
#include "app/Vostrel.h"
#include "kit/Application.h"
#include "kit/IconCount.h"
#include "kit/PromptView.h"
#include "kit/UserDefaults.h"
#include "kit/Window.h"
#include "model/BillRule.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "model/ZentrovaModel.h"
#include "store/Context.h"

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// What the phone and tablet shell fixtures share: the program of `Delegate`
// on a temporary documents folder, with its own user defaults, a fixed clock
// and a network that answers, launched as the desktop launches it and driven
// through its life-cycle events.
template <class Delegate>
class ShellTest : public TempDocumentsTest
{
protected:
    void SetUp() override
    {
        UserDefaults::useFile(m_defaults.filePath(QStringLiteral("defaults.ini")));
        Vostrel::setRouteTest([] { return true; });
        Clock::setFixedNow(at("2015-03-10 12:00:00"));
        QCoreApplication::setApplicationVersion(QStringLiteral("4.5.1"));
        IconCount::shared().setCount(0);
    }

    void TearDown() override
    {
        quit();
        Vostrel::waitForNetworkTests();
        settle();
        Vostrel::setRouteTest({});
        UserDefaults::useFile(QString());
        IconCount::shared().setCount(0);
        TempDocumentsTest::TearDown();
    }

    // Launches the program of a delegate made after quit(): two delegates
    // alive at once would share the program's global state.
    Delegate& start(std::unique_ptr<Delegate> made)
    {
        delegate = std::move(made);
        lifeCycle = std::make_unique<Application>(delegate.get());
        lifeCycle->watch(delegate->mainWindow());
        EXPECT_TRUE(lifeCycle->launch());
        settle();
        // The launch ran with changes outside an action refused; from here
        // the tests build their records directly, as the screen fixtures do.
        context().allowChangesOutsideScope(true);
        return *delegate;
    }

    // The program ends (as when its window closes) and is taken down.
    void quit()
    {
        for (PromptView* prompt : PromptView::openPrompts())
            prompt->dismiss();
        if (lifeCycle)
            lifeCycle->terminate();
        lifeCycle.reset();
        delegate.reset();
        settle();
    }

    // Runs what waits for the next turn of the event loop (the phone's
    // deferred recalculation, the tablet's module switches, deletions, queued
    // answers).
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    Context& context() { return *delegate->managedObjectContext(); }
    Window& window() { return *delegate->mainWindow(); }
    QString storePath() const { return documentsFile(QStringLiteral("Zentrova1.0.0.sqlite")); }

    // What another program opening the file now would read.
    template <class T>
    int countInFile(const Predicate<T>& predicate = {}) const
    {
        Context reader(ZentrovaModel::shared());
        EXPECT_TRUE(reader.open(storePath()));
        return reader.count<T>(predicate);
    }

    void setPasscode(const QString& code)
    {
        delegate->settings->setPasscode(code);
        ASSERT_TRUE(delegate->saveContext());
    }

    // A bill whose reminder day has come (the fixed day is 2015-03-10).
    static BillRule* dueBill(Context& c)
    {
        BillRule* bill = c.insert<BillRule>();
        bill->setName(QStringLiteral("Rent"));
        bill->setRemind(QStringLiteral("1 day before"));
        bill->setStartDate(at("2015-03-11 09:00:00"));
        bill->setCycle(QStringLiteral("Monthly"));
        bill->setIsRule(true);
        bill->setAmountDue(100);
        return bill;
    }

    static Transaction* expense(Context& c, double amount, const char* when = "2015-03-10 11:00:00")
    {
        Transaction* t = c.insert<Transaction>();
        t->setAmount(amount);
        t->setTransactionType(QStringLiteral("expense"));
        t->setDateTime(at(when));
        return t;
    }

    QList<ViewController*> presented() { return window().presentedViewControllers(); }

    std::unique_ptr<Delegate> delegate;
    std::unique_ptr<Application> lifeCycle;

private:
    QTemporaryDir m_defaults;
};
