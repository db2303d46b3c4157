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
#include "app/AppDelegate_iPhone.h"
#include "app/Vostrel.h"
#include "kit/AlertView.h"
#include "kit/Application.h"
#include "kit/IconCount.h"
#include "kit/UserDefaults.h"
#include "kit/Window.h"
#include "model/BillRule.h"
#include "model/Setting.h"
#include "model/ZentrovaModel.h"
#include "settings/passcodeEnterViewController.h"
#include "store/Context.h"

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A local moment written "yyyy-MM-dd HH:mm:ss".
inline QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The phone program on a temporary documents folder, with its own user
// defaults, a fixed clock and a network that answers: launched as the desktop
// would launch it, driven through its life-cycle events.
class PhoneShellTest : public TempDocumentsTest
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

    AppDelegate_iPhone& launch()
    {
        quit();
        delegate = std::make_unique<AppDelegate_iPhone>(documents());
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

    // Runs what waits for the next turn of the event loop (the deferred
    // recalculation, deletions, queued answers).
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    Context& context() { return *delegate->managedObjectContext(); }
    QString storePath() const { return documentsFile(QStringLiteral("Zentrova1.0.0.sqlite")); }
    Window& window() { return *delegate->mainWindow(); }

    // What another program opening the file now would read.
    template <class T>
    int countInFile(const Predicate<T>& predicate = {}) const
    {
        Context reader(ZentrovaModel::shared());
        EXPECT_TRUE(reader.open(storePath()));
        return reader.count<T>(predicate);
    }

    // A bill whose reminder day has come (the fixed day is 2015-03-10).
    BillRule* dueBill()
    {
        BillRule* bill = context().insert<BillRule>();
        bill->setName(QStringLiteral("Rent"));
        bill->setRemind(QStringLiteral("1 day before"));
        bill->setStartDate(at("2015-03-11 09:00:00"));
        bill->setCycle(QStringLiteral("Monthly"));
        bill->setIsRule(true);
        bill->setAmountDue(100);
        return bill;
    }

    void setPasscode(const QString& code)
    {
        delegate->settings->setPasscode(code);
        delegate->saveContext();
    }

    void typePasscode(const QString& digits)
    {
        for (const QChar digit : digits)
            delegate->enterView->txtPasscode->insert(digit);
    }

    bool lockIsUp() { return delegate->enterView && window().hasOverlay(delegate->enterView->view()); }

    QList<ViewController*> presented() { return window().presentedViewControllers(); }

    std::unique_ptr<AppDelegate_iPhone> delegate;
    std::unique_ptr<Application> lifeCycle;

private:
    QTemporaryDir m_defaults;
};
