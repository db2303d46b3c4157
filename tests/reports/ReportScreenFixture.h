#pragma once

#include <QDateTime>

#include <memory>

#include "kit/PromptView.h"
#include "kit/Window.h"
#include "model/Category.h"
#include "screens/ScreenSessionFixture.h"
#include "settings/FakeMailComposer.h"
#include "store/Clock.h"

// What the report screens' tests of both devices share: the clock fixed on
// 13 December 2026 at 09:00, a window the test fills, a mail composer that
// keeps what is sent, and nothing left open after a test.
class ReportScreenFixture : public ScreenSessionTest
{
protected:
    void SetUp() override
    {
        ScreenSessionTest::SetUp();
        Clock::setFixedNow(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
        zvnc.setCurrenyStrBySettings(nullptr);
    }

    void TearDown() override
    {
        for (PromptView* prompt : PromptView::openPrompts())
            prompt->dismiss();
        window.reset();
        settle();
        Clock::release();
        ScreenSessionTest::TearDown();
    }

    Category* category(const char* name, const char* type = "EXPENSE")
    {
        auto* c = context.insert<Category>();
        c->setCategoryName(QString::fromLatin1(name));
        c->setCategoryType(QString::fromLatin1(type));
        return c;
    }

    std::unique_ptr<Window> window;
    FakeMailComposer mail;
    Category* food = nullptr;
};
