#pragma once

#include <QDir>
#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>

// Pictures for a person to look at, written only when ZV_SCREENSHOT_DIR names
// a folder; tests that take them skip otherwise.
inline QString screenshotDir()
{
    return qEnvironmentVariable("ZV_SCREENSHOT_DIR");
}

// A page of one colour holding the widgets of one picture.
struct ScreenshotPage
{
    explicit ScreenshotPage(const QSize& size, const QColor& color = Qt::white)
    {
        widget.resize(size);
        widget.setAutoFillBackground(true);
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, color);
        widget.setPalette(palette);
    }
    void save(const QString& name)
    {
        const QString path = QDir(screenshotDir()).filePath(name);
        ASSERT_TRUE(widget.grab().save(path)) << path.toStdString();
    }

    QWidget widget;
};

// A fixture's tests as picture tests: skipped unless pictures are wanted;
// when they are, their folder is made, then the fixture is set up, then what
// the pictures need beyond it.
template <class Fixture>
class PictureTest : public Fixture
{
protected:
    void SetUp() override
    {
        if (screenshotDir().isEmpty())
            GTEST_SKIP() << "set ZV_SCREENSHOT_DIR to write the pictures";
        QDir().mkpath(screenshotDir());
        Fixture::SetUp();
        setUpPictures();
    }
    // The art and records the pictures show.
    virtual void setUpPictures() {}
};

using ScreenshotTest = PictureTest<::testing::Test>;
