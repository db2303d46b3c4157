/*
 * Shows the ticked categories as rows with an amount field each and saves them as budgets.
 * viewDidLoad() makes and loads the form, then links the table; each appearance gathers the ticked
 * choices again and reloads the rows. The cells write amounts straight into the choices they share
 * with the form, so save() has nothing to collect: it ends editing and lets the session's runner
 * call the form.
 */
#include "budgets/BudgetSetUpViewController.h"

#include <QLabel>

#include <algorithm>

#include "budgets/BudgetAmountEntry.h"
#include "budgets/BudgetScreenParts.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "kit/TextField.h"
#include "model/Category.h"
#include "screens/Session.h"
#include "store/Context.h"
#include "screens/common/TranscationSpliteCategorySelectViewController.h"

using namespace BudgetScreenParts;

namespace {

constexpr int kTableTop = 58;
constexpr int kNameGap = 6; // between a row's name and its amount's box

// One ticked category: its name and, at the row's right end, its amount on a
// field background. The row's choice is set on each fill, so a reused row
// edits its new choice.
class SplitCategoryCell : public TableViewCell
{
public:
    SplitCategoryCell(const ZVNormalClass& zvnc, int rowWidth, int nameWidth)
        : TableViewCell(CellStyle::Default, QStringLiteral("selectCategoryCell"))
    {
        setSelectionStyle(SelectionStyle::None);
        // The name ends short of the amount's box, so that a long one ends in
        // "…" beside the figure rather than running under it.
        const QRect amountBox(rowWidth - 180, 3, 170, 38);
        // On a row 320 wide the box starts at 140, so the name gets min(140, 140 - 6 - 10) = 124
        // points from x 10 and ends at 134, 6 short of the box.
        nameLabel = label(contentView(), QRect(10, 0, std::min(nameWidth, amountBox.left() - kNameGap - 10), 44), 14,
                          kGreyText);
        amountBg = imageView(contentView(), amountBox, QStringLiteral("cell_170_38.png"));
        amountText = new TextField(contentView());
        // The field is inset by 10 at both ends of its box: on a row 320 wide the box spans 140 to
        // 310 and the field 150 to 300.
        amountText->setGeometry(rowWidth - 170, 3, 150, 38);
        amountText->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 15));
        amountText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        amountText->setBorderStyle(TextField::BorderStyle::None);
        amountText->setFocusPolicy(Qt::ClickFocus);
        QPalette palette = amountText->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        amountText->setPalette(palette);
        // Both functions look up `choice` when they are called instead of capturing one choice,
        // which is what lets a single entry serve a reused cell. Before the first fill() there is
        // no choice: reading gives an empty Money and writing does nothing.
        entry = new BudgetAmountEntry(
            amountText, zvnc, [this] { return choice ? choice->amount : Money(); },
            [this](Money amount) {
                if (choice)
                    choice->amount = amount;
            });
    }

    void fill(const std::shared_ptr<CategorySelect>& chosen)
    {
        // Set before showAmount(), because the entry reads its amount through `choice`; the other
        // way round a reused cell would show the previous row's figure.
        choice = chosen;
        nameLabel->setText(chosen->category->categoryName());
        entry->showAmount();
    }

    std::shared_ptr<CategorySelect> choice;
    QLabel* nameLabel;
    QLabel* amountBg;
    TextField* amountText;
    BudgetAmountEntry* entry;
};

} // namespace

BudgetSetUpViewController::BudgetSetUpViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
}

BudgetSetUpViewController::~BudgetSetUpViewController() = default;

QWidget* BudgetSetUpViewController::loadView()
{
    QWidget* page = plainPanel(nullptr, kPageBackground);

    const int width = pageWidth();
    QWidget* row = nullptr;
    selectCategoryBtn = tappableRow(page, QRect(0, 8, width, 44), &row);
    label(row, QRect(14, 0, 110, 44), 14, kGreyText)->setText(QStringLiteral("Categories"));
    categoryLabel = label(row, QRect(120, 0, width - 150, 44), 14, kSpentBlue, Qt::AlignRight | Qt::AlignVCenter);
    imageView(row, QRect(width - 24, 13, 14, 17), QStringLiteral("budget_access_icon_14_17.png"));

    myTableView = new TableView(TableView::Style::Plain, page);
    myTableView->setGeometry(0, kTableTop, width, 358); // to the page's foot once laid out
    QPalette tablePalette = myTableView->viewport()->palette();
    tablePalette.setColor(QPalette::Base, kPageBackground);
    myTableView->viewport()->setPalette(tablePalette);
    return page;
}

void BudgetSetUpViewController::viewDidLoad()
{
    // Loading happens once, here, and not on each appearance: load() makes new choices, unticked,
    // so repeating it on the way back from the selection would lose the ticks and amounts. It also
    // comes before the table is linked, since the rows are read from the form.
    m_form = std::make_unique<BudgetSetUpForm>(*m_session.context, *m_session.zvdc, *m_session.zvnc);
    m_form->load();
    const BarButtons bar = styleBar(this, QStringLiteral("Add Budgets"), cancelImage(), saveImage());
    connect(bar.left, &QAbstractButton::clicked, this, &BudgetSetUpViewController::back);
    connect(bar.right, &QAbstractButton::clicked, this, &BudgetSetUpViewController::save);
    connect(selectCategoryBtn, &QAbstractButton::clicked, this, &BudgetSetUpViewController::transelectCategoryBtnAction);
    m_tableLink.link(myTableView, this);
}

void BudgetSetUpViewController::layoutChildViews()
{
    // A page 480 high leaves the table 422; one shorter than the table's top gives height 0 rather
    // than a negative one.
    myTableView->setGeometry(0, kTableTop, pageWidth(), std::max(0, view()->height() - kTableTop));
}

void BudgetSetUpViewController::viewWillAppear(bool)
{
    showBar();
    showSelection();
}

void BudgetSetUpViewController::showSelection()
{
    // The rebuild comes first, as both the summary and the table's rows are read from the list it
    // refills.
    m_form->rebuildSelection();
    categoryLabel->setText(m_form->summaryText());
    myTableView->reloadData();
}

int BudgetSetUpViewController::numberOfRowsInSection(TableView*, int)
{
    return m_form ? int(m_form->selectCategoryArray.size()) : 0;
}

TableViewCell* BudgetSetUpViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    auto* cell = static_cast<SplitCategoryCell*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("selectCategoryCell")));
    if (!cell) {
        // The signal is connected only when a cell is made. A reused cell keeps its field and its
        // connection, so connecting again on each fill would run the handler several times for one
        // edit.
        cell = new SplitCategoryCell(*m_session.zvnc, pageWidth(), nameWidth());
        TextField* field = cell->amountText;
        connect(field, &TextField::editingDidBegin, this, [this, field] { amountEditingBegan(field); });
    }
    cell->fill(m_form->selectCategoryArray.at(indexPath.row));
    return cell;
}

TextField* BudgetSetUpViewController::amountFieldOfRow(int row) const
{
    // The cast holds because every cell this table gets is a SplitCategoryCell. The result is null
    // when the table has no cell for the row, so callers must check it.
    auto* cell = static_cast<SplitCategoryCell*>(myTableView->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
    return cell ? cell->amountText : nullptr;
}

void BudgetSetUpViewController::amountEditingBegan(TextField* field)
{
    // Remembered so that a tap on a row, opening the selection and saving can each end the edit.
    // The member is a QPointer, so it turns null if the field is destroyed with its cell.
    lastTextField = field;
    // No keyboard comes up over the rows on a desktop: the table keeps its
    // height, so every other row's field stays there to be clicked, and the
    // edited row is only brought into view (a field reached by Tab may lie
    // below it).
    for (TableViewCell* cell : myTableView->visibleCells())
        if (static_cast<SplitCategoryCell*>(cell)->amountText == field)
            myTableView->scrollToRowAtIndexPath(myTableView->indexPathForCell(cell), TableView::ScrollPosition::None, true);
}

void BudgetSetUpViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (lastTextField)
        lastTextField->resignFirstResponder();
}

void BudgetSetUpViewController::transelectCategoryBtnAction()
{
    if (lastTextField)
        lastTextField->resignFirstResponder();
    openSelection();
}

void BudgetSetUpViewController::openSelection()
{
    auto* selection = new TranscationSpliteCategorySelectViewController;
    // The selection works on the form's own choices through shared pointers. Nothing is handed
    // back: viewWillAppear() gathers the new ticks when this screen shows again.
    selection->setList(m_form->unBudgetCategoryArray);
    navigationController()->push(selection, true);
}

void BudgetSetUpViewController::save()
{
    // Editing ends before the form reads the amounts, so the field in use is settled first.
    if (lastTextField)
        lastTextField->resignFirstResponder();
    // When the runner reports failure the screen stays open, with its ticks and amounts, for
    // another try. didSave() runs only after a successful save, and before the screen is
    // dismissed.
    if (!m_session.actions.save([&] { return m_form->save(); }))
        return;
    didSave();
    dismissModal(true);
}

void BudgetSetUpViewController::back()
{
    dismissModal(true);
}

void BudgetSetUpViewController::showBar()
{
    showBarBackground(this);
}
