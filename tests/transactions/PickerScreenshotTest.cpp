/*
 * Renders the picker, notes, date range, photo and transaction row screens to PNG files. The
 * fixture first fills the store with categories and payees under a fixed clock; each test then
 * builds a fake editor, links a screen to it, pushes the screen and grabs the window. Values a
 * screen shows are set before the push, so that they are in the picture. The last test works
 * without the window and draws a table on a page of its own. The assertions cover only the saving
 * of the window pictures, not their content.
 */
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

#include "ScreenshotPage.h"
#include "kit/DatePicker.h"
#include "kit/Images.h"
#include "kit/PickerView.h"
#include "kit/TableView.h"
#include "kit/TextView.h"
#include "model/FetchTemplates.h"
#include "model/Setting.h"
#include "screens/common/BillDatePicker.h"
#include "screens/common/CategoryPicker.h"
#include "screens/common/CustomDateRangeViewController.h"
#include "screens/common/ExpenseCell.h"
#include "screens/common/NotesEditor.h"
#include "screens/common/PayeePicker.h"
#include "screens/common/PickerFixture.h"
#include "screens/common/PickerRowView.h"
#include "screens/common/WheelPicker.h"
#include "store/Clock.h"
#include "transactions/SelectImageViewController.h"
#include "transactions/TransactionPhoto.h"
#include "widgets/ClearCusBtn.h"

// Pictures of every picker as a person sees it: phone screens at 320 x 568,
// tablet ones at the size of the sheet or popover that holds them.
class PickerScreenshotTest : public PictureTest<PickerTest>
{
protected:
    void setUpPictures() override
    {
        // Fixed so that a picture showing the current date or time comes out the same on every
        // run; the tablet date picker below starts from Clock::now().
        Clock::setFixedNow(QDateTime(QDate(2026, 3, 5), QTime(15, 30)));
        // The names hold both plain categories and "Parent: Child" ones, so that the pictures show
        // the two kinds side by side.
        for (const char* name : {"Auto", "Auto: Gas", "Auto: Insurance", "Bills", "Bills: Electricity",
                                 "Bills: Phone", "Clothing", "Dining", "Groceries", "Health", "Home",
                                 "Home: Repair", "Travel"})
            category(QString::fromLatin1(name))->setIconName(QStringLiteral("icon_shop.png"));
        category(QStringLiteral("Salary"), false);
        struct P
        {
            const char* name;
            const char* phone;
            const char* type;
            double amount;
        } payees[] = {{"Corner Grocer", "555-0134", "expense", 42.8},  {"City Power", "", "expense", 96.1},
                      {"Employer Inc.", "555-0199", "income", 3200}, {"Fuel Stop", "", "expense", 55},
                      {"Savings", "", "transfer", 250},               {"Bookshop", "555-0110", "expense", 18.5}};
        // The payees cover expense, income and transfer, with and without a phone number, so each
        // kind of row has something to show.
        for (const P& p : payees) {
            Payee* record = payee(QString::fromLatin1(p.name));
            record->setPhone(QString::fromLatin1(p.phone));
            record->setTranType(QString::fromLatin1(p.type));
            record->setTranAmount(p.amount);
            record->setMemo(QStringLiteral("Usual amount"));
        }
        session.settings->setCurrency(QStringLiteral("USD"));
        save();
    }

    // The assertion sits in a helper, so a failed save ends only this call and marks the test as
    // failed; the caller goes on to its next picture. save() reports false when the file cannot be
    // written.
    void shoot(const QString& file) { ASSERT_TRUE(window->grab().save(QDir(screenshotDir()).filePath(file))); }

    static QSize sheet() { return QSize(502, 564); }
};

TEST_F(PickerScreenshotTest, CategoryPickers)
{
    auto* editor = new FakeTransactionEditor;
    // first() needs a non-empty list. It gets one because "Dining" is among the categories stored
    // by setUpPictures().
    editor->category = context.fetch<Category>(FetchTemplates::fetchCategoryByName(QStringLiteral("Dining"))).first();
    auto* phone = new TranOrBillCategorySelectViewController(session);
    phone->teControl = editor;
    push(editor, phone);
    shoot(QStringLiteral("picker-category-phone.png"));
    // The same screen is switched to editing and shot again, so the second picture depends on the
    // state left by the first.
    phone->editCategory();
    shoot(QStringLiteral("picker-category-phone-edit.png"));

    auto* tabletEditor = new FakeTransactionEditor;
    tabletEditor->category = editor->category;
    auto* tablet = new ipad_TranscationCategorySelectViewController(session);
    tablet->teControl = tabletEditor;
    tablet->isExpenseCategory = true;
    push(tabletEditor, tablet, sheet());
    shoot(QStringLiteral("picker-category-tablet.png"));
}

TEST_F(PickerScreenshotTest, PayeePickers)
{
    auto* editor = new FakeTransactionEditor;
    push(editor, new TranscationPayeeSelectViewController(session));
    shoot(QStringLiteral("picker-payee-phone.png"));
    push(new FakeTransactionEditor, new ipad_TranscationPayeeSelectViewController(session), sheet());
    shoot(QStringLiteral("picker-payee-tablet.png"));
}

TEST_F(PickerScreenshotTest, WheelAndDatePickers)
{
    auto* bill = new FakeBillEditor;
    bill->start = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    auto* wheel = new PickerSelectViewController(session);
    wheel->billEditViewController = bill;
    wheel->setPSType(WheelPickerRules::BillCycle);
    push(bill, wheel);
    shoot(QStringLiteral("picker-wheel-phone.png"));

    auto* tabletBill = new FakeBillEditor;
    auto* tabletWheel = new ipad_PickerSelectViewController(session);
    tabletWheel->billEditViewController = tabletBill;
    tabletWheel->setPSType(WheelPickerRules::Reminder);
    push(tabletBill, tabletWheel, sheet());
    shoot(QStringLiteral("picker-wheel-tablet.png"));

    auto* endBill = new FakeBillEditor;
    // The end date picker gets both dates of the bill, with the start on 10 March and the end on
    // 10 December 2026, and "END" tells it which one is being chosen.
    endBill->start = bill->start;
    endBill->end = QDateTime(QDate(2026, 12, 10), QTime(0, 0));
    auto* dates = new DatePickerViewController(session);
    dates->billEditViewController = endBill;
    dates->typeOfDate = QStringLiteral("END");
    push(endBill, dates);
    shoot(QStringLiteral("picker-date-phone.png"));

    auto* startBill = new FakeBillEditor;
    startBill->start = Clock::now();
    auto* tabletDates = new ipad_DatePickerViewController(session);
    tabletDates->billEditViewController = startBill;
    push(startBill, tabletDates, sheet());
    shoot(QStringLiteral("picker-date-tablet.png"));
}

TEST_F(PickerScreenshotTest, NotesCustomRangeAndPhoto)
{
    auto* editor = new FakeTransactionEditor;
    editor->note = QStringLiteral("Dinner with Anna and Tom.\nSplit the bill next week.");
    auto* notes = new NotesViewController(session);
    notes->transacationEditViewController = editor;
    push(editor, notes);
    shoot(QStringLiteral("editor-notes-phone.png"));
    auto* tabletNotes = new ipad_NotesViewController(session);
    // The chained assignment links the tablet screen to a new editor and points the variable at
    // that same editor, so the note set next belongs to the tablet picture. The phone screen keeps
    // its own editor.
    tabletNotes->transacationEditViewController = editor = new FakeTransactionEditor;
    editor->note = QStringLiteral("Quarterly insurance");
    push(editor, tabletNotes, sheet());
    shoot(QStringLiteral("editor-notes-tablet.png"));

    auto* range = new CustomDateRangeViewController(session);
    // The size comes from the screen itself instead of sheet(), because this one is shown in a
    // popover.
    push(new FakeTransactionEditor, range, CustomDateRangeViewController::contentSizeForViewInPopover());
    // Clicked before the shot, so the picture shows the screen with its end date cell chosen.
    range->endDatecell->click();
    shoot(QStringLiteral("popover-custom-range-tablet.png"));

    // A photographed receipt on a dark table.
    QImage receipt(300, 420, QImage::Format_RGB32);
    // A QImage made from a size starts with undefined pixels, so the whole area is filled before
    // anything is drawn on it.
    receipt.fill(QColor(60, 52, 44));
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is stored below.
        QPainter p(&receipt);
        p.setRenderHint(QPainter::Antialiasing);
        // The paper spans 40 to 260 across and 20 to 400 down, which leaves a dark border of 40 at
        // the sides and 20 at the top and bottom of the 300 x 420 image.
        p.fillRect(QRect(40, 20, 220, 380), QColor(250, 248, 240));
        p.setPen(QColor(40, 40, 40));
        p.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 11, QFont::Bold));
        p.drawText(QRect(40, 40, 220, 20), Qt::AlignCenter, QStringLiteral("CORNER GROCER"));
        p.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
        const char* lines[] = {"Apples        3.20", "Bread         2.90", "Milk          1.45",
                               "Coffee        8.99", "Cheese        6.10", "Pasta         1.80",
                               "Tomatoes      2.35", "Olive oil     9.50", "Eggs          3.10"};
        // Nine lines at a step of 24 put the last baseline at 90 + 8 * 24 = 282 and leave y at
        // 306. The rule is drawn there and the total at 332, still well above the paper's lower
        // edge at 400.
        int y = 90;
        for (const char* line : lines) {
            p.drawText(QPoint(60, y), QString::fromLatin1(line));
            y += 24;
        }
        p.drawLine(60, y, 240, y);
        p.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10, QFont::Bold));
        p.drawText(QPoint(60, y + 26), QStringLiteral("TOTAL        42.80"));
    }
    // The returned id is the only link to the stored picture. The view needs it together with the
    // same documents folder that was passed here.
    const QString id = TransactionPhoto::store(receipt, documents());
    auto* photo = new SelectImageViewController;
    photo->documentsPath = documents();
    photo->imageName = id;
    push(new FakeTransactionEditor, photo);
    shoot(QStringLiteral("photo-view-phone.png"));
}

TEST_F(PickerScreenshotTest, TransactionRows)
{
    // One object serves as data source, delegate and owner of the swipe actions. It is declared
    // before the page, so it outlives the table that holds pointers to it.
    struct Rows : TableViewDataSource, TableViewDelegate, ExpenseCellOwner
    {
        // Must match the six entries of memos and names below, which are indexed by row without a
        // check.
        int numberOfRowsInSection(TableView*, int) override { return 6; }
        TableViewCell* cellForRowAtIndexPath(TableView* table, IndexPath path) override
        {
            // A reused cell still carries the values of its former row, so everything that varies
            // is set again for each row, the visibility flags included.
            auto* cell = static_cast<ExpenseCell*>(table->dequeueReusableCellWithIdentifier("ExpenseCell"));
            if (!cell)
                cell = new ExpenseCell;
            const char* memos[] = {"Corner Grocer", "City Power", "Employer Inc.", "Fuel Stop", "Bookshop", "Rent"};
            const char* names[] = {"Groceries", "Bills: Electricity", "Salary", "Auto: Gas", "Clothing", "Home"};
            cell->memoLabel->setText(QString::fromLatin1(memos[path.row]));
            cell->nameLabel->setText(QString::fromLatin1(names[path.row]));
            cell->spentLabel->setText(path.row == 2 ? QStringLiteral("$3,200.00") : QStringLiteral("-$42.80"));
            cell->spentLabel->setStyleSheet(path.row == 2 ? QStringLiteral("color: rgb(0,149,109);")
                                                          : QStringLiteral("color: rgb(220,74,74);"));
            // Minutes run from 10 for row 0 to 10 + 5 * 7 = 45 for row 5, so they have two digits
            // without padding.
            cell->timeLabel->setText(QStringLiteral("3:%1 PM").arg(10 + path.row * 7));
            cell->cycleImageView->setVisible(path.row == 1);
            cell->setStringPostionByStatus(path.row % 2 == 0);
            cell->clearBtn->setVisible(path.row % 2 == 0);
            // Even rows show the button and only row 0 has it selected. Rows 0, 2 and 1 thus give
            // the selected, the unselected and the hidden state.
            cell->clearBtn->setSelected(path.row == 0);
            return cell;
        }
        QList<TableViewRowAction> editActionsForRowAtIndexPath(TableView*, IndexPath path) override
        {
            return ExpenseCell::swipeActions(this, path);
        }
        // The picture only uncovers the actions and does not press them, so these two have nothing
        // to do.
        void cellDuplicateBtnPressed(int) override {}
        void cellDeleteBtnPressed(int) override {}
    } rows;
    ScreenshotPage page(QSize(320, 300));
    auto* table = new TableView(TableView::Style::Plain, &page.widget);
    table->setGeometry(page.widget.rect());
    table->setDataSource(&rows);
    table->setDelegate(&rows);
    page.widget.show();
    table->reloadData();
    // Swiped after reloadData(), when the rows exist. Row 3, "Fuel Stop", is the one drawn with
    // its actions open.
    table->swipeRow(IndexPath::forRow(3, 0));
    page.save(QStringLiteral("row-transactions-phone.png"));
}
