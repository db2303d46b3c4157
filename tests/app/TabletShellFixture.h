#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "TempDocuments.h"
#include "app/AppDelegate_iPad.h"
#include "app/Vostrel.h"
#include "app/ipad_MainViewController.h"
#include "kit/Application.h"
#include "kit/IconCount.h"
#include "kit/PromptView.h"
#include "kit/UserDefaults.h"
#include "kit/Window.h"
#include "model/BillRule.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "model/ZentrovaModel.h"
#include "settings/ipad_PasscodeEnterViewController.h"
#include "store/Context.h"

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The tablet program on a temporary documents folder, with its own user
// defaults and a fixed clock: launched as the desktop launches it, driven
// through its life-cycle events and turned by resizing its window.
class TabletShellTest : public TempDocumentsTest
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

    static QDateTime at(const char* text)
    {
        return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    AppDelegate_iPad& launch(Orientation orientation = Orientation::Landscape)
    {
        quit();
        delegate = std::make_unique<AppDelegate_iPad>(documents(), orientation);
        lifeCycle = std::make_unique<Application>(delegate.get());
        lifeCycle->watch(delegate->mainWindow());
        EXPECT_TRUE(lifeCycle->launch());
        settle();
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

    // Runs what waits for the next turn of the event loop (module switches,
    // deletions, queued answers).
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Resizes the window to the tablet's shape for the orientation.
    void turn(Orientation orientation)
    {
        window().resize(Window::tabletSize(orientation));
        settle();
    }

    ipad_MainViewController& root() { return *delegate->mainViewController; }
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

    // A store made by an earlier run, with the settings row as `prepare`
    // leaves it; the program is taken down again.
    template <class Prepare>
    void makeEarlierStore(Prepare prepare)
    {
        launch();
        prepare(context(), *delegate->settings);
        ASSERT_TRUE(delegate->saveContext());
        quit();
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

    ipad_PasscodeEnterViewController& lock() { return *delegate->iPasscodeEnterViewController; }

    void typePasscode(const QString& digits)
    {
        for (const QChar digit : digits)
            lock().txtPasscode->insert(digit);
    }

    bool lockIsUp() { return lock().isViewLoaded() && lock().view()->parentWidget() && lock().view()->isVisible(); }

    QList<ViewController*> presented() { return window().presentedViewControllers(); }

    std::unique_ptr<AppDelegate_iPad> delegate;
    std::unique_ptr<Application> lifeCycle;

private:
    QTemporaryDir m_defaults;
};
