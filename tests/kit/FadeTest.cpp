#include <QDateTime>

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

// Frames of fades painted half way and at their end, with no painter
// failing: the band fading in with its wheel, one wheel fading into the other
// over it, the band going while they cross, a wheel asked for while the band
// fades, and the band fading out.
TEST_F(KitTest, FadesPaintEveryFrameWithNoPainterFailingOverAndInsideOneAnother)
{
    auto* page = new WheelPage;
    showWithRoot(page);
    QWidget* shown = window.get();
    PainterWarnings warnings;
    auto paintHalfWayAndEnd = [shown] {
        moveFadesTo(shown, Fade::duration / 2);
        paintedScreen(shown);
        finishFades(shown);
        paintedScreen(shown);
    };

    Fade::setShown(page->wheel, false);
    Fade::setShown(page->dateWheel, true);
    Fade::fade(page->band, true);
    EXPECT_TRUE(Fade::isShown(page->band));
    paintHalfWayAndEnd();

    Fade::fade(page->dateWheel, false);
    Fade::fade(page->wheel, true);
    EXPECT_FALSE(Fade::isShown(page->dateWheel));
    EXPECT_TRUE(Fade::isShown(page->wheel));
    paintHalfWayAndEnd();
    EXPECT_TRUE(page->dateWheel->isHidden());

    // Over wheels still crossing, the band goes at once, and they end where
    // they were going.
    Fade::fade(page->wheel, false);
    Fade::fade(page->dateWheel, true);
    paintedScreen(shown);
    Fade::fade(page->band, false);
    EXPECT_TRUE(page->band->isHidden());
    EXPECT_TRUE(page->wheel->isHidden());
    EXPECT_FALSE(page->dateWheel->isHidden());

    // A wheel asked to fade while its band fades changes at once.
    Fade::fade(page->band, true);
    Fade::fade(page->wheel, true);
    EXPECT_FALSE(page->wheel->isHidden());
    paintHalfWayAndEnd();

    Fade::fade(page->band, false);
    paintHalfWayAndEnd();
    EXPECT_TRUE(page->band->isHidden());
    EXPECT_EQ(warnings.all().join(QLatin1Char('\n')), QString());
}
