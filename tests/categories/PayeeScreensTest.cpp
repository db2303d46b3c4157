/*
 * Works the payee screens from end to end: a test fills the store, shows a settings list, picker
 * or editor in the fixture's window, and taps, types and saves as a person would, then checks the
 * screen and the stored payees. Editors are reached in two ways, pushed on the main navigation or
 * presented with a navigation of their own, and top() and presented() find them in either.
 * rowTexts() reads a list back as plain lines and alertAfterSave() turns a save into its alert
 * text. Some tests look at the drawn window itself: cut text, elided names and contrast.
 */
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

#include "DrawnTexts.h"
#include "IcuLocaleScope.h"
#include "RefusedWrites.h"
#include "WindowClicks.h"
#include "WindowKeyboard.h"
#include "categories/CategoryFixture.h"
#include "categories/PayeeEditViewController.h"
#include "categories/SettingPayeePickers.h"
#include "categories/SettingPayeeViewController.h"
#include "kit/ActionSheet.h"
#include "kit/AlertView.h"
#include "kit/NavigationItem.h"
#include "kit/SegmentedControl.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "kit/TextView.h"
#include "model/BillRule.h"
#include "model/Payee.h"
#include "screens/common/BillPayeeSelectViewController.h"
#include "screens/common/FakeOpeners.h"
#include "screens/common/PayeePicker.h"
#include "screens/common/ipad_PayeeCell.h"
#include "services/NameRule.h"
#include "services/PayeeLookup.h"
#include "widgets/UICustomSwitch.h"

// Payees managed as a person does it: from the settings lists of both
// devices, through the editors with their pickers, and in the bill picker.
class PayeeScreensTest : public CategoryTest
{
protected:
    void SetUp() override
    {
        CategoryTest::SetUp();
        notSure = category(QStringLiteral("Not Sure"), QString(), true);
        notSure->setIsDefault(true);
        food = category(QStringLiteral("Food"));
        // Food is one of the user's own categories here, not a system record; one test deletes it
        // through the phone picker.
        food->setIsSystemRecord(false);
        category(QStringLiteral("Food: Lunch"));
        salary = category(QStringLiteral("Salary"), QStringLiteral("INCOME"));
        saveAll();
    }

    Payee* payee(const QString& name, Category* c, const QString& type, double amount)
    {
        Payee* p = context.insert<Payee>();
        p->setName(name);
        p->setCategory(c);
        p->setTranType(type);
        p->setTranAmount(amount);
        // The memo carries the payee's name, so a test can tell whose memo it finds on a screen.
        p->setMemo(QStringLiteral("memo of ") + name);
        return p;
    }

    // Casts the top controller of nav to Top and gives null when another kind of screen is there.
    // A null nav means the main navigation, so passing presented() looks at the main stack when
    // nothing is presented. Asking for a base class such as PayeeEditViewController accepts each
    // editor derived from it.
    template <class Top>
    Top* top(NavigationController* nav = nullptr) const
    {
        return dynamic_cast<Top*>((nav ? nav : navigation)->topViewController());
    }

    NavigationController* presented() const
    {
        return dynamic_cast<NavigationController*>(navigation->presentedViewController());
    }

    // Reads up to the given number of rows as "payee | amount | category" and stops at the first
    // that is no payee cell. A test can therefore ask for one row more than it expects: asking for
    // 3 and getting 2 lines shows that the list ends there.
    static QStringList rowTexts(TableView* table, int rows)
    {
        QStringList lines;
        for (int row = 0; row < rows; ++row) {
            auto* cell = dynamic_cast<ipad_PayeeSettingCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
            if (!cell)
                return lines;
            lines.append(QStringList({cell->payeeLabel->text(), cell->spentLabel->text(), cell->categoryLabel->text()})
                             .join(QStringLiteral(" | ")));
        }
        return lines;
    }

    // Saves and returns the alert's text, or an empty string when the save raised none. The alert
    // is closed with OK, so the editor can be used again afterwards.
    QString alertAfterSave(PayeeEditViewController* editor)
    {
        editor->save();
        AlertView* alert = AlertView::topAlert();
        if (!alert)
            return QString();
        const QString message = alert->message();
        alert->tapButton(QStringLiteral("OK"));
        return message;
    }

    Category *notSure, *food, *salary;
};

TEST_F(PayeeScreensTest, PhoneSettingsListShowsRowsAndAddsThroughTheEditor)
{
    auto* list = show(new SettingPayeeViewController(session));
    EXPECT_TRUE(list->noRecordView->isVisible());
    EXPECT_FALSE(list->mytableview->isVisible());

    payee(QStringLiteral("Market"), nullptr, QStringLiteral("expense"), 20);
    payee(QStringLiteral("Bank"), food, QStringLiteral("transfer"), 5);
    payee(QStringLiteral("Employer"), salary, QStringLiteral("income"), 1000);
    saveAll();
    list->getDataSouce();
    EXPECT_FALSE(list->noRecordView->isVisible());
    // Rows come by name, not in the order of insertion. Only the expense has a minus sign. A
    // transfer shows N/A although Bank was given Food, and Market, an expense without a category,
    // shows the default.
    EXPECT_EQ(rowTexts(list->mytableview, 3),
              QStringList({"Bank | $5.00 | N/A", "Employer | $1,000.00 | Salary", "Market | - $20.00 | Not Sure"}));

    list->add();
    ASSERT_NE(presented(), nullptr);
    auto* editor = top<SettingPayeeEditViewController>(presented());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->form.typeOftodo, QStringLiteral("ADD"));
    EXPECT_EQ(editor->CategoryLabel->text(), QStringLiteral("Not Sure"));
    EXPECT_TRUE(editor->customerSwitch->isOn());
    EXPECT_TRUE(editor->ExpenseTypeLabel->isVisible());
    EXPECT_FALSE(editor->TransferTypeLabel->isVisible());

    editor->nameText->typeText(QStringLiteral("Cafe"));
    // The name is there but the amount is still zero, and this editor checks the amount before the
    // name and category.
    EXPECT_EQ(alertAfterSave(editor), QStringLiteral("Amount is required."));
    editor->AmountText->becomeFirstResponder();
    editor->AmountText->typeText(QStringLiteral("5.a20"));
    // The letter is dropped while typing, so "5.a20" becomes "5.20"; the currency sign comes only
    // when the field loses the focus.
    EXPECT_EQ(editor->AmountText->text(), QStringLiteral("5.20"));
    editor->AmountText->resignFirstResponder();
    EXPECT_EQ(editor->AmountText->text(), QStringLiteral("$5.20"));

    // The category picker of the settings: the whole tree, a tap chooses.
    editor->showCellTable->tapRow(IndexPath::forRow(2, 0));
    auto* picker = top<SettingCategorySelectViewController>(presented());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->navigationItem()->rightBarButton(), nullptr) << "no editing in the settings picker";
    ASSERT_TRUE(picker->mytableView->tapRow(IndexPath::forRow(0, 0)));
    // Choosing closes the picker by itself, which brings the editor back on top.
    EXPECT_EQ(top<SettingPayeeEditViewController>(presented()), editor);
    EXPECT_EQ(editor->CategoryLabel->text(), QStringLiteral("Food"));

    // The memo editor writes back however it is left.
    editor->showCellTable->tapRow(IndexPath::forRow(3, 0));
    auto* memo = top<SettingNotesViewController>(presented());
    ASSERT_NE(memo, nullptr);
    memo->notesText->setText(QStringLiteral("morning coffee"));
    memo->cancel();
    EXPECT_EQ(editor->noteLabel->text(), QStringLiteral("morning coffee"));

    editor->tranTypeSeg->tapSegment(1);
    EXPECT_TRUE(editor->IncomeTypeLabel->isVisible());
    EXPECT_FALSE(editor->ExpenseTypeLabel->isVisible());
    editor->save();
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    Payee* cafe = PayeeLookup::byExactName(context, QStringLiteral("Cafe"));
    ASSERT_NE(cafe, nullptr);
    // The switch to income leaves the chosen category as it was, so Food stays.
    EXPECT_EQ(cafe->category(), food);
    EXPECT_EQ(cafe->tranType(), QStringLiteral("income"));
    EXPECT_EQ(cafe->tranAmount(), 5.2);
    EXPECT_EQ(cafe->memo(), QStringLiteral("morning coffee"));
    EXPECT_TRUE(cafe->tranCleared());
    EXPECT_EQ(list->payeesArray().size(), 4) << "the list refetches when it shows again";

    // A row opens the payee in "Edit"; a duplicate is refused and the editor stays.
    ASSERT_TRUE(list->mytableview->tapRow(IndexPath::forRow(1, 0)));
    // The rows are now Bank, Cafe, Employer and Market, so row 1 is Cafe. This editor is pushed on
    // the main navigation, where the one for adding was presented, hence top() without
    // presented().
    auto* edit = top<SettingPayeeEditViewController>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->form.typeOftodo, QStringLiteral("Edit"));
    EXPECT_EQ(edit->nameText->text(), QStringLiteral("Cafe"));
    edit->nameText->selectAll();
    edit->nameText->typeText(QStringLiteral("Bank"));
    // Bank is stored with Food, so name and category now both match it; that it is a transfer and
    // Cafe an income makes no difference.
    edit->setCategories(food);
    EXPECT_EQ(alertAfterSave(edit), QStringLiteral("Payee with this category already exists."));
    EXPECT_EQ(top<SettingPayeeEditViewController>(), edit);
    EXPECT_EQ(cafe->name(), QStringLiteral("Cafe"));
    edit->back();
    EXPECT_EQ(navigation->topViewController(), list);
}

// The payee editors that open with the keyboard in their name field take the
// name typed at the window at once, on both devices; the tablet's entry
// editor leaves the keyboard down.
TEST_F(PayeeScreensTest, TheEditorsTakeTheNameTypedAsSoonAsTheyOpen)
{
    // Lets the transaction pickers open their payee editors; the last two cases need it.
    openers.pickerEditors = true;
    std::optional<WindowKeyboard> keyboard;
    // Shows a list and then ties a keyboard to the window that show() has made, before the caller
    // opens the editor. The return value lets a case go straight on to add().
    const auto shown = [&](auto* list, QSize size = Window::phoneSize()) {
        show(list, size);
        keyboard.emplace(window.get());
        return list;
    };
    const struct
    {
        const char* opener;
        std::function<void()> open;
        bool takesTheKeyboard;
    } cases[] = {
        {"phone settings, +", [&] { shown(new SettingPayeeViewController(session))->add(); }, true},
        {"tablet settings, +", [&] { shown(new ipad_SettingPayeeViewController(session), QSize(329, 620))->add(); }, true},
        {"phone transaction picker, +", [&] { shown(new TranscationPayeeSelectViewController(session))->add(); }, true},
        {"tablet transaction picker, +",
         [&] { shown(new ipad_TranscationPayeeSelectViewController(session), QSize(502, 564))->add(); }, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.opener);
        each.open();
        ASSERT_TRUE(keyboard && keyboard->windowIsActive());
        settle();
        // Both tablet lists push their editor on the main navigation; presented() is then null and
        // top() looks there instead.
        auto* editor = top<PayeeEditViewController>(presented());
        ASSERT_NE(editor, nullptr);
        // The keys go to the window and not to the field, so the text lands in the name only if
        // that field holds the focus.
        keyboard->type(QStringLiteral("Cafe"));
        EXPECT_EQ(editor->nameText->text(), each.takesTheKeyboard ? QStringLiteral("Cafe") : QString());
        // The keyboard was made from a bare pointer to the window, so it goes first. Each case
        // then starts without a window left from the one before.
        keyboard.reset();
        window.reset();
        settle();
    }
}

// A program started under the C locale shows money as under any English one.
TEST_F(PayeeScreensTest, MoneyReadsTheSameWhenTheProcessHasTheCLocale)
{
    // The locale is switched before the currency text and the list are made, since both are to be
    // built under it.
    IcuLocaleScope processLocale("en_US_POSIX"); // what ICU makes of LC_ALL=C
    zvnc.setCurrenyStrBySettings(nullptr); // "$", made under that locale
    payee(QStringLiteral("Landlord"), food, QStringLiteral("expense"), 3812.75);
    saveAll();
    auto* list = show(new SettingPayeeViewController(session));
    EXPECT_EQ(rowTexts(list->mytableview, 1), QStringList({"Landlord | - $3,812.75 | Food"}));
}

TEST_F(PayeeScreensTest, TheEditorRefusesABlankOrOverlongName)
{
    auto* list = show(new SettingPayeeViewController(session));
    list->add();
    auto* editor = top<SettingPayeeEditViewController>(presented());
    ASSERT_NE(editor, nullptr);
    editor->AmountText->becomeFirstResponder();
    // An amount comes first, because this editor checks it before the name; without it each case
    // would end in "Amount is required."
    editor->AmountText->typeText(QStringLiteral("5.20"));
    // Three names fail: two blanks, a lone U+200B, which draws nothing and which Qt's trimming
    // does not count as a space, and a name one character over the limit. The last has its own
    // alert text.
    for (const QString& name : {QStringLiteral("  "), QString(QChar(0x200B)),
                                QString(NameRule::maxLength + 1, QLatin1Char('p'))}) {
        SCOPED_TRACE(name.left(8).toStdString());
        editor->nameText->clear();
        editor->nameText->insert(name);
        EXPECT_EQ(alertAfterSave(editor), name.size() > NameRule::maxLength ? NameRule::tooLongText()
                                                                            : QStringLiteral("nameText is required."));
    }
    EXPECT_EQ(context.count<Payee>(), 0);
}

// Removing a payee keeps its transactions and bills; they lose the payee.
TEST_F(PayeeScreensTest, RemovingAPayeeKeepsItsTransactionsAndBills)
{
    Payee* market = payee(QStringLiteral("Market"), food, QStringLiteral("expense"), 20);
    payee(QStringLiteral("Bank"), nullptr, QStringLiteral("transfer"), 0);
    Transaction* lunch = expense(12, food);
    lunch->setPayee(market);
    BillRule* bill = context.insert<BillRule>();
    bill->setPayees(market);
    saveAll();

    auto* page = show(new ipad_SettingPayeeViewController(session), QSize(329, 620));
    EXPECT_FALSE(page->needReflsh);
    // Rows are Bank and Market, so row 1 is Market. The first round ends in Cancel and must change
    // nothing, neither the payee nor needReflsh.
    ASSERT_TRUE(page->mytableview->swipeRow(IndexPath::forRow(1, 0)));
    ASSERT_TRUE(page->mytableview->tapSwipeButton(QStringLiteral("Delete")));
    ASSERT_EQ(ActionSheet::openSheets().size(), 1);
    EXPECT_EQ(ActionSheet::openSheets().first()->title(),
              QStringLiteral("There are already transactions related to Market. Delete Market will cause to "
                             "transactions for this payee will no longer be associated with any payee. Are you sure "
                             "want to delete Market?"));
    ASSERT_TRUE(ActionSheet::openSheets().first()->tapButton(QStringLiteral("Cancel")));
    EXPECT_FALSE(market->isDeleted());
    EXPECT_FALSE(page->needReflsh);

    ASSERT_TRUE(page->mytableview->swipeRow(IndexPath::forRow(1, 0)));
    ASSERT_TRUE(page->mytableview->tapSwipeButton(QStringLiteral("Delete")));
    ASSERT_TRUE(ActionSheet::openSheets().first()->tapButton(QStringLiteral("Remove")));
    EXPECT_TRUE(market->isDeleted());
    // The page has saved the removal itself; otherwise the file opened below would still hold
    // Market.
    EXPECT_FALSE(context.hasChanges());
    EXPECT_TRUE(page->needReflsh);
    EXPECT_EQ(page->payeesArray().size(), 1);
    EXPECT_FALSE(lunch->isDeleted());
    // The links are cleared, so neither record points at a deleted payee.
    EXPECT_EQ(lunch->payee(), nullptr);
    EXPECT_EQ(lunch->amount(), 12);
    EXPECT_FALSE(bill->isDeleted());
    EXPECT_EQ(bill->payees(), nullptr);

    // Reopened from the file, the transaction and the bill are still there.
    Context reopened(ZentrovaModel::shared());
    // A second context on the same file sees only what was written to it. The one payee left is
    // Bank.
    ASSERT_TRUE(reopened.open(documentsFile(QStringLiteral("screens.sqlite"))));
    EXPECT_EQ(reopened.count<Transaction>(), 1);
    EXPECT_EQ(reopened.count<BillRule>(), 1);
    EXPECT_EQ(reopened.count<Payee>(), 1);
}

TEST_F(PayeeScreensTest, TabletSettingsEditorPicksByTypeAndAsksForTheRefreshOnOpening)
{
    Payee* employer = payee(QStringLiteral("Employer"), salary, QStringLiteral("income"), 1000);
    saveAll();
    auto* page = show(new ipad_SettingPayeeViewController(session), QSize(329, 620));
    page->add();
    EXPECT_FALSE(page->needReflsh) << "adding does not ask for a refresh";
    auto* adding = top<ipad_SettingPayeeEditViewController>();
    ASSERT_NE(adding, nullptr);
    EXPECT_EQ(adding->form.typeOftodo, QStringLiteral("IPAD_ADD"));
    adding->nameText->typeText(QStringLiteral("Lotto"));
    // A new editor starts with the default category. The category and its caption are set apart
    // from each other, so both are cleared to get the alert; the zero amount does not come up in
    // this editor.
    adding->setCategories(nullptr);
    adding->setCategoryCaption(QString());
    EXPECT_EQ(alertAfterSave(adding), QStringLiteral("Category is required."));
    // As a transfer the same form needs no category, and the save goes through.
    adding->tranTypeSeg->tapSegment(2);
    adding->save();
    EXPECT_EQ(navigation->topViewController(), page);
    Payee* lotto = PayeeLookup::byExactName(context, QStringLiteral("Lotto"));
    ASSERT_NE(lotto, nullptr);
    EXPECT_EQ(lotto->tranType(), QStringLiteral("transfer"));
    EXPECT_EQ(lotto->category(), nullptr);
    EXPECT_EQ(lotto->tranAmount(), 0) << "the settings tablet editor takes no amount";

    // Employer comes before Lotto, so row 0 is the income payee. Opening a payee sets needReflsh,
    // which add() above left false.
    ASSERT_TRUE(page->mytableview->tapRow(IndexPath::forRow(0, 0)));
    EXPECT_TRUE(page->needReflsh);
    auto* edit = top<ipad_SettingPayeeEditViewController>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->form.payees, employer);
    edit->showCellTable->tapRow(IndexPath::forRow(2, 0));
    auto* picker = top<ipad_SettingPayeeCategorySelectViewController>();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->isExpenseCategory) << "an income payee lists income categories";
    EXPECT_EQ(picker->categoryArray.size(), 2); // Not Sure belongs to both lists, and Salary
    EXPECT_EQ(picker->tvsvc_searchBar, nullptr);
    EXPECT_FALSE(picker->mytableView->swipeRow(IndexPath::forRow(0, 0))) << "nothing is deleted here";
    picker->back();
    edit->showCellTable->tapRow(IndexPath::forRow(3, 0));
    auto* memo = top<ipad_SettingPayeeNotesViewController>();
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->notesText->text(), QStringLiteral("memo of Employer"));
    memo->notesText->setText(QStringLiteral("monthly"));
    memo->cancel();
    edit->save();
    EXPECT_EQ(employer->memo(), QStringLiteral("monthly"));
    EXPECT_EQ(employer->tranType(), QStringLiteral("income"));
}

// The tablet settings' page is narrower than the memo's usual view: the
// memo's view keeps inside the page, so a long memo wraps at its edge
// instead of running past it.
TEST_F(PayeeScreensTest, TheTabletSettingsMemoKeepsInsideItsPage)
{
    Payee* employer = payee(QStringLiteral("Employer"), salary, QStringLiteral("income"), 1000);
    employer->setMemo(QStringLiteral("Saving up for the summer holiday by the sea and Saving up for the"));
    saveAll();
    auto* page = show(new ipad_SettingPayeeViewController(session), QSize(329, 620));
    ASSERT_TRUE(page->mytableview->tapRow(IndexPath::forRow(0, 0)));
    auto* edit = top<ipad_SettingPayeeEditViewController>();
    ASSERT_NE(edit, nullptr);
    clickRowThroughTheWindow(edit->showCellTable, IndexPath::forRow(3, 0));
    settle();
    auto* memo = top<ipad_SettingPayeeNotesViewController>();
    ASSERT_NE(memo, nullptr);
    // The view's corner is mapped to window coordinates, so box can be compared with the window's
    // own rectangle. contains() asks for the whole box, so a view that runs over by one pixel
    // fails.
    const QRect box(memo->notesText->mapTo(window.get(), QPoint()), memo->notesText->size());
    EXPECT_TRUE(QRect(QPoint(), window->size()).contains(box)) << "the memo runs past the page";
    const QStringList cut = cutTextFaults(window.get());
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

// The phone settings picker deletes a category by a swipe; a form that
// showed it takes the default again.
TEST_F(PayeeScreensTest, DeletingTheFormsCategoryInThePhonePickerLeavesTheDefault)
{
    auto* editor = show(new SettingPayeeEditViewController(session));
    editor->setCategories(food);
    editor->setCategoryCaption(QStringLiteral("Food"));
    editor->showCellTable->tapRow(IndexPath::forRow(2, 0));
    auto* picker = top<SettingCategorySelectViewController>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->mytableView->swipeRow(IndexPath::forRow(0, 0))); // Food, with Food: Lunch
    ASSERT_TRUE(picker->mytableView->tapSwipeButton(QStringLiteral("Delete")));
    ASSERT_TRUE(ActionSheet::openSheets().first()->title().contains(QStringLiteral("sub-categories")));
    ASSERT_TRUE(ActionSheet::openSheets().first()->tapButton(QStringLiteral("Remove")));
    // Removing Food took Food: Lunch with it; the two categories outside that family remain.
    EXPECT_EQ(names(), QStringList({"Not Sure", "Salary"}));
    picker->back();
    // The form is checked after back(), once the editor is on top again and has replaced the
    // deleted category.
    EXPECT_EQ(editor->form.categories, notSure);
    EXPECT_EQ(editor->CategoryLabel->text(), QStringLiteral("Not Sure"));
}

// The bill editor's picker: the row's payee becomes the bill's; the payee
// editors open from its add and detail buttons once they are installed.
TEST_F(PayeeScreensTest, BillPickerChoosesAddsAndRemovesTheBillsPayee)
{
    openers.pickerEditors = true;
    Payee* landlord = payee(QStringLiteral("Landlord"), food, QStringLiteral("expense"), 800);
    saveAll();
    // The fake stands in for the bill editor and records what the picker hands over: the payee and
    // its caption. It lies under the picker, so a choice returns to it.
    auto* bill = new FakeBillEditor;
    auto* picker = new BillPayeeSelectViewController(session);
    // The choice is handed to teControl, so each picker needs it before a row is tapped or
    // deleted.
    picker->teControl = bill;
    show(bill);
    navigation->push(picker, false);
    ASSERT_TRUE(picker->mytableview->tapRow(IndexPath::forRow(0, 0)));
    EXPECT_EQ(bill->chosenPayee, landlord);
    EXPECT_EQ(bill->payeeCaption, QStringLiteral("Landlord"));
    EXPECT_EQ(navigation->topViewController(), bill);

    // The choice closed the first picker, so a second one is pushed. The bill still holds Landlord
    // from before, which the removal below relies on.
    navigation->push(picker = new BillPayeeSelectViewController(session), false);
    picker->teControl = bill;
    picker->add();
    auto* adding = top<DetailPayeeViewController>(presented());
    ASSERT_NE(adding, nullptr);
    EXPECT_EQ(adding->form.typeOftodo, QStringLiteral("ADD"));
    EXPECT_EQ(adding->title(), QStringLiteral("New Payee"));
    adding->nameText->typeText(QStringLiteral("Water Board"));
    adding->save();
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    EXPECT_EQ(picker->payeesArray().size(), 2);

    // Landlord sorts before Water Board and is index 0. add() presented its editor; this one is
    // pushed.
    picker->editPayeeAction(0);
    auto* edit = top<DetailPayeeViewController>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->form.typeOftodo, QStringLiteral("EDIT"));
    EXPECT_EQ(edit->form.payees, landlord);
    edit->cancel();
    EXPECT_EQ(navigation->topViewController(), picker);

    ASSERT_TRUE(picker->mytableview->swipeRow(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(picker->mytableview->tapSwipeButton(QStringLiteral("Delete")));
    ASSERT_TRUE(ActionSheet::openSheets().first()->tapButton(QStringLiteral("Remove")));
    EXPECT_TRUE(landlord->isDeleted());
    // The picker also tells the bill: it had Landlord chosen and now has no payee, with the
    // caption "None".
    EXPECT_EQ(bill->chosenPayee, nullptr);
    EXPECT_EQ(bill->payeeCaption, QStringLiteral("None"));
}

// Transaction entry's tablet picker pushes its editor, which asks for an
// amount and opens transaction entry's category picker and memo editor.
TEST_F(PayeeScreensTest, TabletEntryEditorFromThePayeePicker)
{
    // Set before the picker is made, since the picker offers its add button only together with the
    // editors.
    openers.pickerEditors = true;
    auto* picker = show(new ipad_TranscationPayeeSelectViewController(session), QSize(502, 564));
    ASSERT_NE(picker->navigationItem()->rightBarButton(), nullptr) << "the add button appears with the editors";
    picker->add();
    auto* editor = top<ipad_PayeeEditViewController>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->form.typeOftodo, QStringLiteral("IPAD_ADD"));
    EXPECT_EQ(editor->form.title(), QStringLiteral("Add Payee"));
    EXPECT_FALSE(editor->nameText->isEditing()) << "the tablet entry editor leaves the keyboard down";
    editor->nameText->typeText(QStringLiteral("Gym"));
    EXPECT_EQ(alertAfterSave(editor), QStringLiteral("Amount is required."));

    editor->showCellTable->tapRow(IndexPath::forRow(2, 0));
    auto* categories = top<ipad_TranscationCategorySelectViewController>();
    ASSERT_NE(categories, nullptr);
    EXPECT_TRUE(categories->isExpenseCategory);
    ASSERT_TRUE(categories->mytableView->tapRow(IndexPath::forRow(0, 0))); // Food
    EXPECT_EQ(editor->CategoryLabel->text(), QStringLiteral("Food"));

    editor->showCellTable->tapRow(IndexPath::forRow(3, 0));
    auto* memo = top<ipad_NotesViewController>();
    ASSERT_NE(memo, nullptr);
    memo->notesText->setText(QStringLiteral("yearly"));
    memo->back();
    EXPECT_EQ(editor->noteLabel->text(), QStringLiteral("yearly"));

    editor->showCellTable->tapRow(IndexPath::forRow(4, 0));
    // This field takes bare digits as cents: "4999" is stored as 49.99. The phone settings editor
    // above is typed with a decimal point.
    editor->AmountText->typeText(QStringLiteral("4999"));
    editor->save();
    EXPECT_EQ(navigation->topViewController(), picker);
    Payee* gym = PayeeLookup::byExactName(context, QStringLiteral("Gym"));
    ASSERT_NE(gym, nullptr);
    EXPECT_EQ(gym->tranAmount(), 49.99);
    EXPECT_EQ(gym->category(), food);
    EXPECT_EQ(gym->memo(), QStringLiteral("yearly"));
    EXPECT_EQ(picker->payeesArray().size(), 1);
}

TEST_F(PayeeScreensTest, AFailedSaveIsReportedAndTheEditorStaysWithWhatWasTyped)
{
    auto* editor = show(new DetailPayeeViewController(session));
    // A name is enough here: this editor asks for no amount and the default category is in place,
    // so the lock alone stops the first save.
    editor->nameText->typeText(QStringLiteral("Pharmacy"));
    {
        WriteLockHeldElsewhere lock(documentsFile(QStringLiteral("screens.sqlite")));
        editor->save();
    }
    EXPECT_EQ(notices.failedSaves, 1);
    EXPECT_EQ(navigation->topViewController(), editor);
    EXPECT_EQ(editor->nameText->text(), QStringLiteral("Pharmacy"));
    EXPECT_EQ(context.count<Payee>(), 0);
    // The same editor saves without retyping, and the count shows that the refused attempt left no
    // payee behind.
    editor->save();
    EXPECT_EQ(context.count<Payee>(), 1);
}

// Both settings lists show a payee saved, changed, removed or rolled back
// while they are open, without reloading by hand, and the empty view comes
// and goes with the last payee.
TEST_F(PayeeScreensTest, SettingsListsFollowTheStore)
{
    // Both rounds share one store. Each starts by expecting the empty view, so it has to delete
    // the payees it made before the next begins.
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        SettingPayeeViewController* list = tablet ? show(new ipad_SettingPayeeViewController(session), QSize(329, 620))
                                                  : show(new SettingPayeeViewController(session));
        EXPECT_TRUE(list->noRecordView->isVisible());

        Payee* market = payee(QStringLiteral("Market"), nullptr, QStringLiteral("expense"), 20);
        saveAll();
        EXPECT_EQ(rowTexts(list->mytableview, 2), QStringList({"Market | - $20.00 | Not Sure"})) << "inserted";
        EXPECT_FALSE(list->noRecordView->isVisible());
        Payee* bank = payee(QStringLiteral("Bank"), food, QStringLiteral("transfer"), 5);
        saveAll();

        // Bank stood before Market; as Zoo it must move behind it. A transfer's row shows N/A, and
        // now that the payee is an income its row shows the stored Food.
        bank->setName(QStringLiteral("Zoo"));
        bank->setTranType(QStringLiteral("income"));
        saveAll();
        EXPECT_EQ(rowTexts(list->mytableview, 3),
                  QStringList({"Market | - $20.00 | Not Sure", "Zoo | $5.00 | Food"})) << "changed and moved";

        market->setTranAmount(99);
        // The 99 was set but not saved, so the rollback must leave the row at 20.
        context.rollback();
        EXPECT_EQ(rowTexts(list->mytableview, 3),
                  QStringList({"Market | - $20.00 | Not Sure", "Zoo | $5.00 | Food"})) << "rolled back";

        context.deleteObject(market);
        context.deleteObject(bank);
        saveAll();
        EXPECT_EQ(rowTexts(list->mytableview, 1), QStringList()) << "removed";
        EXPECT_TRUE(list->noRecordView->isVisible());
    }
}

// A payee changed in the editor that the tablet settings page opens takes its
// new place in the page's rows when the editor saves.
TEST_F(PayeeScreensTest, APayeeSavedInItsEditorMovesInTheSettingsList)
{
    payee(QStringLiteral("Bank"), food, QStringLiteral("expense"), 5);
    payee(QStringLiteral("Market"), food, QStringLiteral("expense"), 20);
    saveAll();
    auto* page = show(new ipad_SettingPayeeViewController(session), QSize(329, 620));
    // Row 0 is Bank, which as Zoo must end up behind Market.
    ASSERT_TRUE(page->mytableview->tapRow(IndexPath::forRow(0, 0)));
    auto* editor = top<ipad_SettingPayeeEditViewController>();
    ASSERT_NE(editor, nullptr);
    editor->nameText->selectAll();
    editor->nameText->typeText(QStringLiteral("Zoo"));
    editor->save();
    // The count is checked on its own because rowTexts() stops at the two rows it is asked for and
    // would not show a third.
    EXPECT_EQ(page->mytableview->numberOfRowsInSection(0), 2);
    EXPECT_EQ(rowTexts(page->mytableview, 2), QStringList({"Market | - $20.00 | Food", "Zoo | - $5.00 | Food"}));
}

// A long name in the settings lists of both devices takes the room its
// remembered amount leaves: it ends in "…" a gap before the figure, never
// with room left beside it.
TEST_F(PayeeScreensTest, ALongNameInTheSettingsListsTakesTheRoomItsAmountLeaves)
{
    payee(QStringLiteral("Mall of the Emirates Downtown and Mall of the Emirates Uptown"), food,
          QStringLiteral("expense"), 45.8);
    saveAll();
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        SettingPayeeViewController* list = tablet ? show(new ipad_SettingPayeeViewController(session), QSize(329, 620))
                                                  : show(new SettingPayeeViewController(session));
        auto* cell = dynamic_cast<ipad_PayeeSettingCell*>(list->mytableview->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
        ASSERT_NE(cell, nullptr);
        const QList<DrawnText> texts = drawnTexts(window.get());
        EXPECT_TRUE(std::ranges::any_of(texts, [](const DrawnText& t) { return t.text.startsWith(u"Mall of") && t.text.endsWith(u'…'); }))
            << "the name is elided";
        // Ending in "…" is not enough, as a name could be cut too early. TextCheck::Room adds the
        // check for unused room to the usual ones.
        const QStringList faults = screenTextFaults(window.get(), TextCheck::Usual | TextCheck::Room);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
    }
}

// The tablet's payee rows on their own grounds, the picker's dark rows and
// the settings list's light ones: the name, the memo, the category and the
// remembered amount of an expense, an income and a transfer each read at
// 4.5:1 or more against what the window paints under them.
TEST_F(PayeeScreensTest, TabletPayeeRowsReadClearlyOnTheirGround)
{
    payee(QStringLiteral("Corner Market"), food, QStringLiteral("expense"), 45.8);
    payee(QStringLiteral("Employer Ltd"), salary, QStringLiteral("income"), 2450);
    payee(QStringLiteral("Savings"), nullptr, QStringLiteral("transfer"), 200);
    saveAll();
    // Each entry builds its screen only when called, so the second show comes after the first has
    // been measured.
    const std::function<void()> shows[] = {
        [&] { show(new ipad_TranscationPayeeSelectViewController(session), QSize(502, 564)); },
        [&] { show(new ipad_SettingPayeeViewController(session), QSize(329, 620)); },
    };
    for (const auto& showList : shows) {
        showList();
        QWidget* root = window.get();
        // The picture and the list of drawn texts come from the same window, so each text can be
        // measured against the picture.
        const QImage picture = root->grab().toImage();
        QStringList read, faint;
        for (const DrawnText& drawn : drawnTexts(root)) {
            // Climbs from the widget that drew the text to the payee row around it. Text drawn
            // outside such a row, a page title for example, ends with null and is passed over.
            const auto* cell = drawn.painter ? drawn.painter->parentWidget() : nullptr;
            while (cell && !qobject_cast<const ipad_PayeeCell*>(cell))
                cell = cell->parentWidget();
            // Direction marks are not seen on screen but would make the names below compare
            // unequal.
            const QString text = withoutDirectionMarks(drawn.text).trimmed();
            if (!cell || text.isEmpty())
                continue;
            read << text;
            if (const double contrast = shownContrast(picture, drawn); contrast < kLeastFigureContrast)
                faint << QStringLiteral("%1 in %2 at %3:1").arg(text, drawn.color.name()).arg(contrast, 0, 'f', 1);
        }
        // Guards against an empty pass: if no row text had been found, faint would be empty too.
        // These five texts cover the three types, a memo and the missing category.
        for (const char* name : {"Corner Market", "Employer Ltd", "Savings", "memo of Savings", "N/A"})
            EXPECT_TRUE(read.contains(QString::fromUtf8(name))) << name << ": " << read.join(u'|').toStdString();
        EXPECT_EQ(faint, QStringList()) << faint.join(u'\n').toStdString();
    }
}
