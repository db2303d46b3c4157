/*
 * Divides an amount over several categories, with one table row per ticked category holding an
 * amount and a memo. The rows are the opener's own live entries, held by shared pointer, so edits
 * go straight into its memory. Undoing them rests on the snapshot taken in viewDidLoad(): back()
 * restores it, while save() replaces it with the rows. setSelectCategorys() rebuilds the rows from
 * the live list on each appearance, after Clear and after the tablet's chooser closes.
 */
#include "transactions/SplitEditorScreen.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "kit/BarButton.h"
#include "kit/CashRegisterField.h"
#include "kit/FigureText.h"
#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/Popover.h"
#include "kit/PromptPresenter.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "model/Category.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/ShellArt.h"
#include "screens/TabletArt.h"
#include "screens/common/PickerArt.h"
#include "services/ZVNormalClass.h"
#include "transactions/SplitCategoryMemory.h"
#include "transactions/ipad_SplitCategoryCell.h"
#include "screens/common/ipad_TranscationSpliteCategorySelectViewController.h"

namespace {

const QString kRowCell = QStringLiteral("selectCategoryCell");
// Both fields of a row carry their row number under this property, since the edit handlers are
// given only the field.
const char* const kRowProperty = "splitRow";
constexpr int kPhoneRowHeight = 60;
constexpr int kTabletRowHeight = 44;

// The table keeps its frame while a field is edited: a desktop shows no
// keyboard over it, so there is no room to make.
struct Frames
{
    QRect table, selectButton, clearButton, cancelButton;
    int totalsTop, width;
};

const Frames& framesFor(bool tablet)
{
    // The parts are stacked by hand, so a change to one has to be carried to the next: on the
    // phone the table ends at 352, the three total lines run from 358 to 428 and Cancel starts at
    // 438.
    static const Frames phone{QRect(0, 58, 320, 294), QRect(10, 8, 196, 42), QRect(214, 8, 96, 42),
                              QRect(10, 438, 300, 40), 358, 320};
    static const Frames pad{QRect(14, 66, 476, 370), QRect(14, 12, 260, 42), QRect(284, 12, 98, 42),
                            QRect(392, 12, 98, 42),  442, 502};
    return tablet ? pad : phone;
}

QPushButton* makeButton(QWidget* parent, const QString& text, const QRect& frame, const QColor& face)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(frame);
    // Without focus of its own, the button does not take it from a field being edited, so the
    // click handlers call endEditing() themselves.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 14));
    // The three-argument arg() fills the places by number, so %3 may stand before %2, the darker
    // face shown while pressed.
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %3; border-radius: 6px; }"
                                         "QPushButton:pressed { background: %2; }")
                              .arg(face.name(), face.darker(125).name(), Palette::css(Palette::textOnColour)));
    return button;
}

// A caption with its figure ("Split Amount: $80.00"), kept whole.
QLabel* totalLine(QWidget* parent, const QRect& frame)
{
    auto* label = FigureText::keepWhole(new QLabel(parent));
    label->setGeometry(frame);
    label->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 14));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Palette::css(Palette::textOnDark)));
    return label;
}

// A field without the property would read as row 0, so cellForRowAtIndexPath() sets it on both
// fields before connecting them.
int rowOf(const TextField* field) { return field->property(kRowProperty).toInt(); }

} // namespace

SplitEditorScreen::SplitEditorScreen(Session& session, bool tablet, QObject* parent)
    : ViewController(parent)
    , m_session(session)
    , m_tablet(tablet)
{
    setTitle(QStringLiteral("Split"));
    setHidesBottomBarWhenPushed(true);
}

void SplitEditorScreen::setOpener(SplitCategoryMemory* memory, ViewController* screen)
{
    m_memory = memory;
    m_openerScreen = screen;
}

SplitCategoryMemory* SplitEditorScreen::opener() const
{
    // The memory is handed out only while the opener's screen is set, so callers have to cope with
    // null.
    return m_openerScreen ? m_memory : nullptr;
}

QString SplitEditorScreen::money(Money amount) const
{
    // Without a formatter in the session the amount is shown as plain decimal text.
    return m_session.zvnc ? m_session.zvnc->formatterString(amount) : amount.decimalText();
}

// --- Loading and appearing

QWidget* SplitEditorScreen::loadView()
{
    const Frames& f = framesFor(m_tablet);
    auto* view = new QWidget;
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, PickerArt::kListBackground);
    view->setPalette(palette);

    selectCategoryBtn = makeButton(view, QString(), f.selectButton, Palette::pickButton);
    categoryLabel = new FittingLabel(QString(), selectCategoryBtn);
    // The caption ends where the chevron begins: on the phone's 196-wide button it spans 12 to 174
    // and the chevron 174 to 188.
    categoryLabel->setGeometry(12, 0, f.selectButton.width() - 34, f.selectButton.height());
    categoryLabel->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 15));
    categoryLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnColour)));
    // Clicks on the caption pass through to the button beneath it; the chevron needs the same.
    categoryLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* chevron = new QLabel(QStringLiteral("›"), selectCategoryBtn);
    chevron->setGeometry(f.selectButton.width() - 22, 0, 14, f.selectButton.height());
    chevron->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 18));
    chevron->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::chevronOnDark)));
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    clearCategoryBtn = makeButton(view, QStringLiteral("Clear"), f.clearButton, Palette::quietButton);
    cancelBtn = makeButton(view, QStringLiteral("Cancel"), f.cancelButton, Palette::cancelRed);

    myTableView = new TableView(TableView::Style::Plain, view);
    myTableView->setGeometry(f.table);
    myTableView->setFrameShape(QFrame::NoFrame);
    QPalette list = myTableView->viewport()->palette();
    list.setColor(QPalette::Base, PickerArt::kListBackground);
    myTableView->viewport()->setPalette(list);
    myTableView->setDataSource(this);
    myTableView->setDelegate(this);

    // The totals sit 10 inside the table's edges, with the table's x taken as the margin on both
    // sides: 320 - 0 - 20 = 300 on the phone, 502 - 28 - 20 = 454 on the tablet.
    const int lineWidth = f.width - 2 * f.table.x() - 20;
    const int left = f.table.x() + 10;
    totalLabel = totalLine(view, QRect(left, f.totalsTop, lineWidth, 22));
    splitLabel = totalLine(view, QRect(left, f.totalsTop + 24, lineWidth, 22));
    remainLabel = totalLine(view, QRect(left, f.totalsTop + 48, lineWidth, 22));
    return view;
}

// The snapshot for Back is taken here and not in viewWillAppear(), which runs again when the
// phone's chooser is left: a snapshot taken then would already hold the new ticks.
void SplitEditorScreen::viewDidLoad()
{
    BarButton* left = BarButton::withImage(QStringLiteral("ipad_btn_back.png"));
    connect(left, &QAbstractButton::clicked, this, &SplitEditorScreen::back);
    navigationItem()->setLeftBarButton(left);
    BarButton* right = BarButton::withImage(QStringLiteral("ipad_btn_save.png"));
    connect(right, &QAbstractButton::clicked, this, &SplitEditorScreen::save);
    navigationItem()->setRightBarButton(right);

    connect(selectCategoryBtn, &QPushButton::clicked, this, &SplitEditorScreen::transelectCategoryBtnAction);
    connect(clearCategoryBtn, &QPushButton::clicked, this, &SplitEditorScreen::clearCategoryBtnAction);
    connect(cancelBtn, &QPushButton::clicked, this, &SplitEditorScreen::cancel);
    // Grabbing the scroll bar ends the edit before its row can be dragged out of sight.
    connect(myTableView->verticalScrollBar(), &QScrollBar::sliderPressed, this, &SplitEditorScreen::endEditing);

    // The committed split is a snapshot of the selection now: Back returns to it.
    if (SplitCategoryMemory* memory = opener())
        memory->setselectedSplitCategoryMemory();
    // With a zero total there is nothing to measure the split against, so only its sum is shown.
    // The labels are hidden just here, so totalAmount has to be set before the view loads.
    if (totalAmount.isZero()) {
        totalLabel->hide();
        remainLabel->hide();
    }
}

void SplitEditorScreen::viewWillAppear(bool)
{
    if (m_tablet)
        TabletArt::showTabletBar(this);
    // Reads the ticks again, as a chooser pushed over this screen may have changed them.
    setSelectCategorys();
}

void SplitEditorScreen::setSelectCategorys()
{
    // Without an opener the rows are emptied. With one whose current type has no live list, they
    // are left as they were.
    SplitCategoryMemory* memory = opener();
    if (!memory) {
        splitCategorySelectedArray.clear();
    } else if (CategorySelectList* list = memory->currentSplitList()) {
        splitCategorySelectedArray.clear();
        for (const auto& line : *list)
            if (line->isSelect)
                splitCategorySelectedArray.append(line);
        // Zero is tested first, so an empty live list reads "Select Categories" and not "All". Of
        // 8 entries, 3 ticked read "3 Categories" and 8 read "All".
        const int rows = int(splitCategorySelectedArray.size());
        categoryLabel->setText(rows == 0             ? QStringLiteral("Select Categories")
                               : rows == list->size() ? QStringLiteral("All")
                                                      : QStringLiteral("%1 Categories").arg(rows));
    }
    if (!memory || splitCategorySelectedArray.isEmpty())
        categoryLabel->setText(QStringLiteral("Select Categories"));
    myTableView->reloadData();
    setControlValueByTransaction();
}

void SplitEditorScreen::setControlValueByTransaction()
{
    // Summed afresh from the rows. With a total of 100 and rows of 30 and 50, the split is 80 and
    // 20 remain; rows that exceed the total give a negative remainder.
    splitAmount = Money();
    for (const auto& line : splitCategorySelectedArray)
        splitAmount += line->amount;
    if (!totalAmount.isZero()) {
        totalLabel->setText(QStringLiteral("Total Amount: %1").arg(money(totalAmount)));
        remainLabel->setText(QStringLiteral("Remaining Amount: %1").arg(money(totalAmount - splitAmount)));
    }
    splitLabel->setText(QStringLiteral("Split Amount: %1").arg(money(splitAmount)));
}

// --- Rows

int SplitEditorScreen::numberOfRowsInSection(TableView*, int)
{
    return int(splitCategorySelectedArray.size());
}

TableViewCell* SplitEditorScreen::cellForRowAtIndexPath(TableView*, IndexPath indexPath)
{
    // A new cell is made at each call, with no reuse, so handlers are connected once per field and
    // a row number cannot linger from another row. The tablet's cell derives from the phone's,
    // hence the one pointer type.
    SplitCategoryCell* cell = m_tablet ? new ipad_SplitCategoryCell(kRowCell) : new SplitCategoryCell(kRowCell);
    cell->setBackgroundColor(PickerArt::kListBackground);
    const auto& line = splitCategorySelectedArray.at(indexPath.row);
    cell->nameLabel->setText(RowText::drawable(line->category ? line->category->categoryName() : QString()));
    cell->amountText->setText(money(line->amount));
    cell->memoText->setText(line->memo);
    for (TextField* field : {cell->amountText, cell->memoText})
        field->setProperty(kRowProperty, indexPath.row);

    TextField* amount = cell->amountText;
    // The row shows its money text while it is edited too: that text reads
    // as 0, so the first key starts the amount again ("$80.00" and 6 give
    // 0.06) and a deletion leaves 0.00.
    new CashRegisterField(amount);
    connect(amount, &TextField::editingDidBegin, this, [this, amount] { amountBegan(amount); });
    connect(amount, &TextField::editingChanged, this, [this, amount] { amountChanged(amount); });
    connect(amount, &TextField::editingDidEnd, this, [this, amount] { amountEnded(amount); });
    TextField* memo = cell->memoText;
    // The memo has no editingChanged handler: its text reaches the line only when the edit ends,
    // which is why the actions that leave the screen call endEditing() first.
    connect(memo, &TextField::editingDidBegin, this, [this, memo] { fieldBegan(memo); });
    connect(memo, &TextField::editingDidEnd, this, [this, memo] { memoEnded(memo); });
    return cell;
}

int SplitEditorScreen::heightForRowAtIndexPath(TableView*, IndexPath)
{
    return m_tablet ? kTabletRowHeight : kPhoneRowHeight;
}

void SplitEditorScreen::didSelectRowAtIndexPath(TableView*, IndexPath)
{
    // A click on a row outside its fields finishes the edit in progress.
    endEditing();
}

// --- Field events

void SplitEditorScreen::fieldBegan(TextField* field)
{
    lastTextField = field;
    // Only into view: the other rows stay where they were clicked.
    myTableView->scrollToRowAtIndexPath(IndexPath{0, rowOf(field)}, TableView::ScrollPosition::None, true);
    if (m_tablet) {
        // The cast holds because this screen's cellForRowAtIndexPath() builds nothing but
        // SplitCategoryCell and its tablet twin. The test below covers a row for which the table
        // gives no cell.
        auto* cell = static_cast<SplitCategoryCell*>(myTableView->cellForRowAtIndexPath(IndexPath{0, rowOf(field)}));
        if (cell)
            (field == cell->amountText ? cell->amountBg : cell->memoBg)
                ->setPixmap(Images::named(QStringLiteral("split_category_sub_sel.png")));
    }
}

void SplitEditorScreen::amountBegan(TextField* field)
{
    fieldBegan(field);
}

void SplitEditorScreen::amountChanged(TextField* field)
{
    // For a row beyond the list value() gives a null pointer, so an event arriving after the rows
    // were cleared changes nothing. The amount is stored in whole cents: a text of 6.50 becomes
    // 650.
    if (const auto line = splitCategorySelectedArray.value(rowOf(field)))
        line->amount = Money::fromCents(CashRegisterAmount::fromText(field->text()).cents());
}

void SplitEditorScreen::amountEnded(TextField* field)
{
    // Formats the stored amount back into the field. Entering and leaving without typing keeps the
    // old amount, since only amountChanged() writes it. The totals follow here, not at each key.
    if (const auto line = splitCategorySelectedArray.value(rowOf(field)))
        field->setText(money(line->amount));
    setControlValueByTransaction();
    showFieldsUnedited();
}

void SplitEditorScreen::memoEnded(TextField* field)
{
    if (const auto line = splitCategorySelectedArray.value(rowOf(field)))
        line->memo = field->text();
    showFieldsUnedited();
}

void SplitEditorScreen::showFieldsUnedited()
{
    if (m_tablet) {
        // Both plates of each row are reset, so the field that was left need not be known.
        for (int row = 0; row < splitCategorySelectedArray.size(); ++row) {
            if (auto* cell = static_cast<SplitCategoryCell*>(myTableView->cellForRowAtIndexPath(IndexPath{0, row}))) {
                cell->amountBg->setPixmap(Images::named(QStringLiteral("split_category_sub.png")));
                cell->memoBg->setPixmap(Images::named(QStringLiteral("split_category_sub.png")));
            }
        }
    }
}

void SplitEditorScreen::endEditing()
{
    // Set by fieldBegan(), so before the first edit there is nothing to end.
    if (lastTextField)
        lastTextField->resignFirstResponder();
}

// --- Category choice

void SplitEditorScreen::transelectCategoryBtnAction()
{
    endEditing();
    SplitCategoryMemory* memory = opener();
    // Null for a missing opener or a type without a live list; the chooser then opens without one
    // being set. Handing the list over copies pointers at most, not entries, so the chooser works
    // on the same objects as this screen.
    const CategorySelectList* list = memory ? memory->currentSplitList() : nullptr;
    if (!m_tablet) {
        auto* chooser = new TranscationSpliteCategorySelectViewController;
        if (list)
            chooser->setList(*list);
        if (NavigationController* navigation = navigationController())
            navigation->push(chooser, true);
        return;
    }
    auto* chooser = new ipad_TranscationSpliteCategorySelectViewController;
    if (list)
        chooser->setList(*list);
    auto* popover = new Popover(new NavigationController(chooser), this);
    // A popover leaves this screen in place, so its closing is the cue to read the ticks again; on
    // the phone viewWillAppear() does that.
    popover->setDelegate(this);
    popover->setPopoverContentSize(QSize(320, 480));
    if (m_session.shell)
        m_session.shell->presenter().hold(ShellPresenter::FirstLevel, popover);
    popover->presentPopoverFromRect(selectCategoryBtn->rect(), selectCategoryBtn, Popover::ArrowDirectionLeft);
}

void SplitEditorScreen::popoverControllerDidDismissPopover(Popover*)
{
    setSelectCategorys();
}

// --- Save, Back, Clear, Cancel

void SplitEditorScreen::save()
{
    // Ended before the checks, so that a memo still being typed is in its line when the rows are
    // committed.
    endEditing();
    QString problem;
    if (splitCategorySelectedArray.isEmpty())
        problem = QStringLiteral("Category is required.");
    // The first problem found is the one reported, and zero is refused like a negative amount. The
    // sum is not held against totalAmount: rows of 30 and 50 under a total of 100 pass, and
    // commitSplit() then makes the opener's amount 80.
    for (const auto& line : splitCategorySelectedArray)
        if (problem.isEmpty() && !line->amount.isPositive())
            problem = QStringLiteral("Amount is required.");
    if (!problem.isEmpty()) {
        PromptPresenter::alert(QStringLiteral("Note"), problem, nullptr, QStringLiteral("OK"));
        return;
    }
    if (SplitCategoryMemory* memory = opener())
        memory->commitSplit(splitCategorySelectedArray);
    returnToOpener();
}

void SplitEditorScreen::returnToOpener()
{
    // Screens are popped without animation until the opener is on top. The size test in the loop
    // stops at the root screen, so a stack that does not hold the opener still ends the loop.
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    // Every screen above the opener goes, the category picker included.
    while (navigation->viewControllers().size() > 1 && navigation->topViewController() != m_openerScreen)
        navigation->pop(false);
}

void SplitEditorScreen::back()
{
    // The edit ends before the restore; a memo ending later would write its text into an entry
    // just put back.
    endEditing();
    if (SplitCategoryMemory* memory = opener())
        memory->backDataSplitCategoryFlag();
    ViewController::back();
}

void SplitEditorScreen::clearCategoryBtnAction()
{
    endEditing();
    if (SplitCategoryMemory* memory = opener()) {
        // Only the rows and the live entries are emptied. The committed split keeps its copies, so
        // Back after Clear still brings the earlier lines back.
        splitCategorySelectedArray.clear();
        memory->removeSplitCategoryFlag();
    }
    setSelectCategorys();
}

void SplitEditorScreen::cancel()
{
    endEditing();
    if (SplitCategoryMemory* memory = opener()) {
        splitCategorySelectedArray.clear();
        memory->removeSplitCategoryFlag();
    }
    // The base version is named because this class's own back() would refill the entries just
    // emptied from the snapshot.
    ViewController::back();
}
