#pragma once

#include <QDir>
#include <QTest>

#include "ScreenshotPage.h"
#include "kit/NavigationController.h"
#include "kit/Window.h"
#include "screens/ScreenSessionFixture.h"
#include "widgets/UICustomSwitch.h"

// The settings screens over a session whose settings row holds the first
// launch's currency, saved.
class SettingsScreenTest : public ScreenSessionTest
{
protected:
    void SetUp() override
    {
        ScreenSessionTest::SetUp();
        session.actions.perform([&] { session.settings->setCurrency(QStringLiteral("$ - US Dollar")); });
        zvnc.setCurrenyStrBySettings(session.settings);
    }

    // The screen as the root of a navigation shown in the window.
    NavigationController* show(ViewController* screen, const QSize& size = Window::phoneSize())
    {
        window.resize(size);
        auto* navigation = new NavigationController(screen);
        window.setRootViewController(navigation);
        window.show();
        settle();
        return navigation;
    }

    // As the user flips it: the state changes as the press goes down, and
    // the release tells the screen.
    static void flip(UICustomSwitch* control)
    {
        const QPoint middle = control->rect().center();
        QTest::mousePress(control, Qt::LeftButton, {}, middle);
        QTest::mouseRelease(control, Qt::LeftButton, {}, middle);
        settle();
    }

    static bool tapAlert(const QString& button)
    {
        AlertView* alert = AlertView::topAlert();
        const bool tapped = alert && alert->tapButton(button);
        settle();
        return tapped;
    }

    // The settings row as another program opening the file now reads it.
    template <class Read>
    auto inFile(Read read)
    {
        Context reader(ZentrovaModel::shared());
        EXPECT_TRUE(reader.open(documentsFile(QStringLiteral("screens.sqlite"))));
        const QList<Setting*> rows = reader.fetch<Setting>();
        EXPECT_EQ(rows.size(), 1);
        return read(*rows.value(0));
    }

    // A picture of the window for a person to look at, when pictures are wanted.
    void picture(const char* name)
    {
        if (screenshotDir().isEmpty())
            return;
        QDir().mkpath(screenshotDir());
        EXPECT_TRUE(window.grab().save(QDir(screenshotDir()).filePath(QString::fromLatin1(name))));
    }

    Window window{Window::phoneSize()};
};
