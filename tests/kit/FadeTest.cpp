#include <QDateTime>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "FinishFades.h"
#include "KitTest.h"
#include "PaintedScreen.h"
#include "kit/DatePicker.h"
#include "kit/Fade.h"
#include "kit/PickerView.h"

namespace {

// A band along the foot of the page with two wheels on it, as a form opens
// them under its rows.
struct WheelPage : ViewController
{
    QWidget* band = nullptr;
    PickerView* wheel = nullptr;
    DatePicker* dateWheel = nullptr;

    QWidget* loadView() override
    {
        auto* page = new QWidget;
        band = new QWidget(page);
        band->setGeometry(0, 300, 320, 216);
        band->setAutoFillBackground(true);
        QPalette colours = band->palette();
        colours.setColor(QPalette::Window, QColor(208, 212, 220));
        band->setPalette(colours);
        wheel = new PickerView(band);
        wheel->setGeometry(25, 0, 270, 216);
        dateWheel = new DatePicker(DatePicker::Mode::Date, band);
        dateWheel->setGeometry(0, 0, 320, 216);
        dateWheel->setDate(QDateTime(QDate(2017, 5, 9), QTime(12, 0)));
        Fade::setShown(band, false);
        return page;
    }
};

} // namespace

namespace {

int largestDifference(const QImage& one, const QImage& other)
{
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

} // namespace

// Every fade reaches the screen, though a wheel that fills its background
// covers the band whole (Qt would repaint only that wheel, unchanged): the
// band fading in, one wheel fading into the other over it, a fade turned
// back part way, and the band fading out. No painter fails meanwhile.
TEST_F(KitTest, EveryFadeReachesTheScreenThoughAnOpaqueChildCoversItAndNoPainterFails)
{
    auto* page = new WheelPage;
    showWithRoot(page);
    QWidget* shown = window.get();
    PainterWarnings warnings;
    const QRect place(page->band->mapTo(shown, QPoint(0, 0)), page->band->size());
    auto onScreen = [&](const std::function<void()>& change) {
        const QImage before = paintedScreen(shown);
        change();
        moveFadesTo(shown, Fade::duration / 2);
        const QImage halfWay = paintedScreen(shown);
        finishFades(shown);
        return howTheScreenChanged(before, halfWay, paintedScreen(shown), place).toStdString();
    };

    Fade::setShown(page->wheel, false);
    Fade::setShown(page->dateWheel, true);
    EXPECT_EQ(onScreen([&] { Fade::fade(page->band, true); }), "the screen fades");
    EXPECT_EQ(Fade::state(page->band), Fade::State::Shown);

    EXPECT_EQ(onScreen([&] {
                  Fade::fade(page->dateWheel, false);
                  Fade::fade(page->wheel, true);
                  EXPECT_EQ(Fade::state(page->dateWheel), Fade::State::FadingOut);
                  EXPECT_EQ(Fade::state(page->wheel), Fade::State::FadingIn);
                  EXPECT_FALSE(Fade::isShown(page->dateWheel));
              }),
              "the screen fades");
    EXPECT_TRUE(page->dateWheel->isHidden());

    // Turned back half way, a fade goes on from what the screen shows.
    Fade::fade(page->band, false);
    EXPECT_TRUE(page->band->isHidden()) << "a widget on its way out takes no touches";
    moveFadesTo(shown, Fade::duration / 2);
    const QImage halfOut = paintedScreen(shown).copy(place);
    Fade::fade(page->band, true);
    EXPECT_EQ(Fade::state(page->band), Fade::State::FadingIn);
    moveFadesTo(shown, 0);
    EXPECT_LE(largestDifference(paintedScreen(shown).copy(place), halfOut), 2);
    finishFades(shown);

    EXPECT_EQ(onScreen([&] { Fade::fade(page->band, false); }), "the screen fades");
    EXPECT_TRUE(page->band->isHidden());
    EXPECT_EQ(warnings.all().join(QLatin1Char('\n')).toStdString(), "");
}

// A widget deleted after a fade takes its cover, and the picture in it, along:
// faded in or out, the fade ended or still running.
TEST_F(KitTest, AWidgetDeletedAfterAFadeLeavesNoCoverBehind)
{
    auto* page = new WheelPage;
    showWithRoot(page);
    QWidget* view = page->view();
    const qsizetype before = view->findChildren<QObject*>().size();

    for (int i = 0; i < 200; ++i) {
        auto* widget = new QWidget(view);
        widget->setGeometry(0, 40, 320, 216);
        const bool in = i % 2 == 0;
        widget->setVisible(!in);
        Fade::fade(widget, in);
        ASSERT_EQ(Fade::state(widget), in ? Fade::State::FadingIn : Fade::State::FadingOut);
        if (i % 4 < 2)
            finishFades(view);
        delete widget;
    }
    flushDeletes();

    EXPECT_EQ(view->findChildren<QObject*>().size(), before);
}
