#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "RecordingController.h"
#include "kit/PromptView.h"
#include "kit/Window.h"

// Readable failures for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A shown phone window and a life-cycle log; nothing left open afterwards.
class KitTest : public ::testing::Test
{
protected:
    void SetUp() override { window = std::make_unique<Window>(); }

    void TearDown() override
    {
        for (PromptView* prompt : PromptView::openPrompts())
            prompt->dismiss();
        window.reset();
        flushDeletes();
    }

    RecordingController* screen(const QString& name) { return new RecordingController(name, &log); }

    // Shows the window with this root and starts the log afresh.
    void showWithRoot(ViewController* root)
    {
        window->setRootViewController(root);
        window->show();
        log.clear();
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    std::unique_ptr<Window> window;
    QStringList log;
};
