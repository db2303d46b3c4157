// Pictures of the reminder lists, for a person to look at:
//   ZV_SCREENSHOT_DIR=/tmp/zv-shots ./test_bills --gtest_filter='RemindScreenshotTest.*'
// Without the variable the tests are skipped.
#include <QDir>

#include "BillsScreenFixture.h"
#include "ScreenshotPage.h"
#include "bills/BillsArt.h"
#include "bills/RemindViewController.h"
#include "bills/ipad_RemindViewController.h"
#include "screens/PhoneArt.h"
#include "screens/TabletArt.h"

namespace {

// Draws the reminder lists with a fixed set of bills and saves them as image files for a person to
// look at; apart from the save succeeding, nothing is asserted. setUpPictures() registers the
// artwork and stores the bills, each test then presents a list in its device's frame, and shoot()
// waits for it to settle before grabbing the window.
class RemindScreenshotTest : public PictureTest<BillsScreenTest>
{
protected:
    void setUpPictures() override
    {
        PhoneArt::registerImages();
        TabletArt::registerImages();
        BillsArt::registerImages();
        // The bills vary what a row has to draw: a repeating one, a part-paid one, an income, a
        // transfer and a long name. Their reminder days have all come by March 10 2016; the
        // insurance, for example, is due on the 17th less a week.
        remind(bill("Rent", "expense", "Monthly", "2016-01-01 09:00:00", 950), "1 day before");
        BillRule* power = remind(bill("Power", "expense", "Only Once", "2016-03-08 09:00:00", 120), "1 day before");
        power->setAmountPaid(45);
        power->setHasPaid(true);
        remind(bill("Salary", "income", "Only Once", "2016-03-10 09:00:00", 2400), "on date of event");
        BillRule* saving = remind(bill("Saving", "transfer", "Only Once", "2016-03-12 09:00:00", 200), "3 days before");
        saving->setFromAccount(checking);
        saving->setToAccount(savings);
        remind(bill("Insurance with a long name", "expense", "Only Once", "2016-03-17 09:00:00", 64.9),
               "1 week before");
        save();
    }
    // Returns the same bill so that the call can wrap bill() and the result can still be changed
    // before save().
    static BillRule* remind(BillRule* b, const char* choice)
    {
        b->setRemind(QString::fromLatin1(choice));
        return b;
    }
    // The extension in name picks the image format. A failed save ends only this function, not the
    // calling test.
    void shoot(Window& shown, const char* name)
    {
        settle(400);
        const QString path = QDir(screenshotDir()).filePath(QString::fromLatin1(name));
        ASSERT_TRUE(shown.grab().save(path)) << path.toStdString();
    }
};

} // namespace

TEST_F(RemindScreenshotTest, PhoneList)
{
    show(new ViewController);
    auto* list = new RemindViewController(session);
    navigation->presentModal(new NavigationController(list), false);
    list->initNavbarStyle();
    shoot(window, "remind-phone.png");
}

TEST_F(RemindScreenshotTest, TabletSheetInBothOrientations)
{
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        // Each orientation gets a window of its own in place of the fixture's, gone at the end of
        // the pass.
        Window tablet(Window::tabletSize(orientation));
        auto* base = new NavigationController(new ViewController);
        tablet.setRootViewController(base);
        tablet.show();
        settle();
        auto* sheet = new NavigationController(new ipad_RemindViewController(session));
        // Set before presenting, so that the sheet comes up in this style.
        sheet->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
        base->presentModal(sheet, false);
        // Both rectangles are 502 by 564; only the position differs.
        tablet.setSheetFrames(sheet, QRect(134, 200, 502, 564), QRect(264, 100, 502, 564));
        shoot(tablet, orientation == Orientation::Landscape ? "remind-tablet-landscape.png"
                                                            : "remind-tablet-portrait.png");
    }
}
