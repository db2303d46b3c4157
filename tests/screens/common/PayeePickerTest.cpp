#include <QLabel>
#include <gtest/gtest.h>

#include "DrawnTexts.h"
#include "kit/Palette.h"
#include "ReadableTexts.h"
#include "PickerFixture.h"
#include "kit/ActionSheet.h"
#include "kit/TableView.h"
#include "screens/common/PayeePicker.h"
#include "screens/common/PayeesCell.h"
#include "kit/FigureRow.h"
#include "screens/common/ipad_PayeeCell.h"

class PayeePickerTest : public PickerTest
{
protected:
    PayeePicker* showPicker(PickerDevice device, ViewController* opener)
    {
        if (device == PickerDevice::Phone)
            return push(opener, new TranscationPayeeSelectViewController(session));
        return push(opener, new ipad_TranscationPayeeSelectViewController(session), QSize(540, 620));
    }

    void deleteRow(PayeePicker* picker, int row)
    {
        ASSERT_TRUE(picker->mytableview->swipeRow(IndexPath::forRow(row, 0)));
        ASSERT_TRUE(picker->mytableview->tapSwipeButton(QStringLiteral("Delete")));
        ASSERT_EQ(ActionSheet::openSheets().size(), 1);
        ASSERT_TRUE(ActionSheet::openSheets().first()->tapButton(QStringLiteral("Remove")));
    }
};

TEST_F(PayeePickerTest, EachOpenerTakesTheChoiceAsItsKindDoes)
{
    Payee* grocer = payee(QStringLiteral("Grocer"));
    payee(QStringLiteral("Airline"));
    save();

    // Phone transaction editor: the payee, its caption and name; no memory.
    auto* phoneEditor = new FakeTransactionEditor;
    PayeePicker* picker = showPicker(PickerDevice::Phone, phoneEditor);
    picker->teControl = phoneEditor;
    ASSERT_TRUE(picker->mytableview->tapRow(IndexPath::forRow(1, 0)));
    EXPECT_EQ(phoneEditor->payee, grocer);
    EXPECT_EQ(phoneEditor->payeeCaption, "Grocer");
    EXPECT_EQ(phoneEditor->payeeString, "Grocer");
    EXPECT_EQ(phoneEditor->payeeMemoryFills, 0);
    EXPECT_TRUE(pickerIsOnTop(phoneEditor));

    // Tablet transaction editor: the same, and it fills itself from the payee.
    auto* tabletEditor = new FakeTransactionEditor;
    picker = showPicker(PickerDevice::Tablet, tabletEditor);
    picker->teControl = tabletEditor;
    ASSERT_TRUE(picker->mytableview->tapRow(IndexPath::forRow(1, 0)));
    EXPECT_EQ(tabletEditor->payee, grocer);
    EXPECT_EQ(tabletEditor->payeeCaption, "Grocer");
    EXPECT_EQ(tabletEditor->payeeMemoryFills, 1);

    // Quick entry, both devices: the payee and its remembered values.
    for (PickerDevice device : {PickerDevice::Phone, PickerDevice::Tablet}) {
        auto* quick = new FakeQuickEntry;
        picker = showPicker(device, quick);
        picker->tqeControl = quick;
        ASSERT_TRUE(picker->mytableview->tapRow(IndexPath::forRow(1, 0)));
        EXPECT_EQ(quick->payee, grocer);
        EXPECT_EQ(quick->payeeMemoryFills, 1);
    }

    // Tablet bill editor: the payee and its caption.
    auto* bill = new FakeBillEditor;
    auto* tabletPicker = new ipad_TranscationPayeeSelectViewController(session);
    tabletPicker->beControl = bill;
    push(bill, tabletPicker, QSize(540, 620));
    ASSERT_TRUE(tabletPicker->mytableview->tapRow(IndexPath::forRow(1, 0)));
    EXPECT_EQ(bill->chosenPayee, grocer);
    EXPECT_EQ(bill->payeeCaption, "Grocer");
}

TEST_F(PayeePickerTest, DeletingTheChosenPayeeEmptiesTheChoiceAndKeepsItsTransactions)
{
    Payee* grocer = payee(QStringLiteral("Grocer"));
    Payee* airline = payee(QStringLiteral("Airline"));
    auto* bought = context.insert<Transaction>();
    bought->setPayee(grocer);
    save();

    auto* editor = new FakeTransactionEditor;
    editor->payee = grocer;
    editor->payeeCaption = QStringLiteral("Grocer");
    PayeePicker* picker = showPicker(PickerDevice::Phone, editor);
    picker->teControl = editor;
    deleteRow(picker, 0); // Airline: not the editor's
    EXPECT_EQ(editor->payee, grocer);
    EXPECT_EQ(editor->payeeCaption, "Grocer");
    EXPECT_TRUE(airline->isDeleted());

    deleteRow(picker, 0);
    EXPECT_EQ(editor->payee, nullptr);
    EXPECT_EQ(editor->payeeCaption, "None");
    EXPECT_FALSE(context.hasChanges()) << "saved";
    EXPECT_EQ(context.fetch<Transaction>(), QList<Transaction*>({bought}));
    EXPECT_EQ(bought->payee(), nullptr);
    EXPECT_TRUE(picker->noRecordView->isVisible()) << "an empty store shows the empty view";
}

TEST_F(PayeePickerTest, DeletingTheQuickEntryOrBillPayeeEmptiesTheirChoice)
{
    Payee* grocer = payee(QStringLiteral("Grocer"));
    save();
    auto* quick = new FakeQuickEntry;
    quick->payee = grocer;
    PayeePicker* picker = showPicker(PickerDevice::Phone, quick);
    picker->tqeControl = quick;
    deleteRow(picker, 0);
    EXPECT_EQ(quick->payee, nullptr);

    Payee* airline = payee(QStringLiteral("Airline"));
    save();
    auto* bill = new FakeBillEditor;
    bill->chosenPayee = airline;
    auto* tabletPicker = new ipad_TranscationPayeeSelectViewController(session);
    tabletPicker->beControl = bill;
    push(bill, tabletPicker, QSize(540, 620));
    deleteRow(tabletPicker, 0);
    EXPECT_EQ(bill->chosenPayee, nullptr) << "the bill editor never stores a removed payee";
}

TEST_F(PayeePickerTest, NoDeletionWhileTheTableIsInEditMode)
{
    payee(QStringLiteral("Grocer"));
    save();
    PayeePicker* picker = showPicker(PickerDevice::Phone, new FakeTransactionEditor);
    picker->mytableview->setEditing(true);
    EXPECT_FALSE(picker->mytableview->swipeRow(IndexPath::forRow(0, 0)));
}

TEST_F(PayeePickerTest, TabletRowsShowTheRememberedAmountByType)
{
    struct Case
    {
        const char* type;
        bool withCategory;
        const char* category;
        double shown;
        QColor onDark;
        QColor onLight;
    } cases[] = {
        {"expense", true, "Food", -12.5, Palette::negativeOnDark, Palette::expenseDeep},
        {"expense", false, "Not Sure", -12.5, Palette::negativeOnDark, Palette::expenseDeep},
        {"income", true, "Food", 12.5, Palette::incomeOnDark, Palette::incomeDeep},
        {"transfer", true, "N/A", 12.5, Palette::captionOnDark, Palette::rowText},
    };
    Category* food = category(QStringLiteral("Food"));
    for (const Case& c : cases) {
        Payee* p = payee(QStringLiteral("P"));
        p->setTranType(QString::fromLatin1(c.type));
        p->setTranAmount(12.5);
        if (c.withCategory)
            p->setCategory(food);
        const auto look = PayeePickerRules::tabletRowLook(p, PayeePickerRules::Ground::Dark);
        EXPECT_EQ(look.category, QString::fromLatin1(c.category)) << c.type;
        EXPECT_EQ(look.shownAmount, c.shown) << c.type;
        EXPECT_EQ(look.amountColor, c.onDark) << c.type;
        EXPECT_EQ(PayeePickerRules::tabletRowLook(p, PayeePickerRules::Ground::Light).amountColor, c.onLight) << c.type;
    }
}

// A tablet row's remembered amount sits above its category on the right; in
// every currency, the tall sign of the rial and the Libyan dinar's included,
// the two lines stay clear of each other and of the name and memo beside them.
TEST_F(PayeePickerTest, TabletRowsKeepTheAmountClearOfTheCategoryInEveryCurrency)
{
    Payee* p = payee(QStringLiteral("Grocer"));
    p->setMemo(QStringLiteral("weekly"));
    p->setTranType(QStringLiteral("expense"));
    p->setTranAmount(12.5);
    ASSERT_TRUE(context.save());
    for (const QString& currency : {QStringLiteral("$ - US Dollar"), QStringLiteral("ل.د - Libyan Dinar"),
                                    QStringLiteral("﷼ - Iranian Rial"), QStringLiteral("￥ - Japanese Yen")}) {
        SCOPED_TRACE(currency.toStdString());
        session.settings->setCurrency(currency);
        ASSERT_TRUE(context.save());
        zvnc.setCurrenyStrBySettings(session.settings);
        auto* opener = new FakeTransactionEditor;
        showPicker(PickerDevice::Tablet, opener);
        settle();
        const QStringList faults = screenTextFaults(window.get());
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

// A phone row's name takes the room its phone number leaves: without a
// number a name of three words reads whole at its own size instead of shrunk
// beside an empty half of the row; with one it stands clear of the number.
TEST_F(PayeePickerTest, APhoneRowsNameTakesTheRoomItsPhoneNumberLeaves)
{
    payee(QStringLiteral("Acme Employer Incorporated"));
    payee(QStringLiteral("Northwind Traders Limited"))->setPhone(QStringLiteral("555 0100"));
    save();
    PayeePicker* picker = showPicker(PickerDevice::Phone, new FakeTransactionEditor);
    settle();
    TableView* table = picker->mytableview;
    int names = 0;
    for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
        auto* cell = static_cast<PayeesCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
        const QList<DrawnText> drawn = drawnTexts(cell);
        EXPECT_EQ(textsTooClose(drawn), QStringList());
        for (const DrawnText& text : drawn) {
            if (text.painter != cell->payeenameLabel)
                continue;
            ++names;
            if (text.text.startsWith(QLatin1String("Acme"))) {
                EXPECT_EQ(text.text, QStringLiteral("Acme Employer Incorporated"));
                EXPECT_FALSE(gaveWay(text, cell->payeenameLabel->font())) << "drawn at " << QFontInfo(text.font).pixelSize() << " px";
            }
        }
    }
    EXPECT_EQ(names, 2);
}

// A tablet row's name takes the room its amount leaves, and its memo the
// room its category leaves: beside a short amount a long name runs up to a
// gap before it, rather than end in "…" at a fixed width with the middle of
// the row empty.
TEST_F(PayeePickerTest, ATabletRowsNameTakesTheRoomItsAmountLeaves)
{
    payee(QStringLiteral("Acme Employer Incorporated and Partners of the Greater Region"))
        ->setMemo(QStringLiteral("Saving up for the summer holiday by the sea with the whole family"));
    save();
    PayeePicker* picker = showPicker(PickerDevice::Tablet, new FakeTransactionEditor);
    settle();
    auto* cell = static_cast<ipad_PayeeCell*>(picker->mytableview->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    QRectF name;
    QRectF amount;
    for (const DrawnText& text : drawnTexts(cell)) {
        if (text.painter == cell->payeeLabel)
            name = text.line;
        else if (text.painter == cell->spentLabel)
            amount = text.line;
    }
    ASSERT_FALSE(name.isEmpty());
    ASSERT_FALSE(amount.isEmpty());
    EXPECT_GE(amount.left() - name.right(), FigureRow::kGap - 1) << "clear of the amount";
    EXPECT_LE(amount.left() - name.right(), FigureRow::kGap + 16) << "no room left beside the name";
    const QStringList faults = screenTextFaults(window.get(), TextCheck::Usual | TextCheck::Room);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

namespace {

// The names the picker's table shows, row by row.
QStringList tableNames(PayeePicker* picker)
{
    QStringList names;
    TableView* table = picker->mytableview;
    for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
        TableViewCell* cell = table->cellForRowAtIndexPath(IndexPath::forRow(row, 0));
        if (auto* phone = dynamic_cast<PayeesCell*>(cell))
            names.append(phone->payeenameLabel->text());
        else if (auto* tablet = dynamic_cast<ipad_PayeeCell*>(cell))
            names.append(tablet->payeeLabel->text());
    }
    return names;
}

} // namespace

// A payee saved, renamed, removed or rolled back while the picker is open
// shows in its rows at once, without the picker reloading by hand; the empty
// view comes and goes with the last payee.
TEST_F(PayeePickerTest, RowsFollowTheStore)
{
    for (PickerDevice device : {PickerDevice::Phone, PickerDevice::Tablet}) {
        SCOPED_TRACE(device == PickerDevice::Phone ? "phone" : "tablet");
        PayeePicker* picker = showPicker(device, new FakeTransactionEditor);
        EXPECT_TRUE(picker->noRecordView->isVisible());

        Payee* grocer = payee(QStringLiteral("Grocer"));
        save();
        EXPECT_EQ(tableNames(picker), QStringList({"Grocer"})) << "inserted";
        EXPECT_FALSE(picker->noRecordView->isVisible());
        Payee* airline = payee(QStringLiteral("Airline"));
        save();
        EXPECT_EQ(tableNames(picker), QStringList({"Airline", "Grocer"}));

        airline->setName(QStringLiteral("Zoo"));
        save();
        EXPECT_EQ(tableNames(picker), QStringList({"Grocer", "Zoo"})) << "renamed to the end";

        payee(QStringLiteral("Bakery"));
        picker->getDataSouce(); // refilled while a payee is not saved
        context.rollback();
        EXPECT_EQ(tableNames(picker), QStringList({"Grocer", "Zoo"})) << "rolled back";

        context.deleteObject(airline);
        context.deleteObject(grocer);
        save();
        EXPECT_EQ(tableNames(picker), QStringList());
        EXPECT_TRUE(picker->noRecordView->isVisible()) << "removed";
    }
}
