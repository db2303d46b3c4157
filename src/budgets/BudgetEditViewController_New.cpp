/*
 * Edits only the amount of a budget, under a header with its category's icon and name. loadView()
 * lays out the header and a table, viewDidLoad() loads the budget into a BudgetAmountForm and ties
 * the amount field to it, and each appearance shows the draft's amount again. save() passes the
 * form's check and its save to the session's runner, and the outcome decides whether the screen
 * closes.
 */
#include "budgets/BudgetEditViewController_New.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>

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
#include "screens/common/PickerArt.h"
#include "store/Context.h"

using namespace BudgetScreenParts;

BudgetEditViewController_New::BudgetEditViewController_New(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
}

BudgetEditViewController_New::~BudgetEditViewController_New() = default;

QWidget* BudgetEditViewController_New::loadView()
{
    QWidget* page = plainPanel(nullptr, kPageBackground);

    auto* icon = imageView(page, QRect(16, 16, 32, 32), QString());
    // No member keeps the icon; viewDidLoad() finds it by this name and uses the result unchecked,
    // so the two strings must stay the same.
    icon->setObjectName(QStringLiteral("categoryIcon"));
    icon->setFixedSize(32, 32);
    categoryLabel = label(page, QRect(56, 12, 250, 40), 17, kGreyText);
    categoryLabel->setFixedHeight(40);

    amountCell = new TableViewCell(TableViewCell::CellStyle::Value1, QString(), page);
    amountCell->hide();
    amountCell->setText(QStringLiteral("Amount per month"));
    amountCell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    amountText = new TextField;
    // The field has no parent until the row's layout below takes it into the cell.
    amountText->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 15));
    amountText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    amountText->setBorderStyle(TextField::BorderStyle::None);
    amountText->setFocusPolicy(Qt::ClickFocus);
    auto* row = new QHBoxLayout(amountCell->contentView());
    // The left 150 is kept for the caption, and the field fills the rest up to 12 from the right
    // edge.
    row->setContentsMargins(150, 0, 12, 0);
    row->addWidget(amountText, 1, Qt::AlignVCenter);

    mytableView = new TableView(TableView::Style::Grouped, page);
    mytableView->setFixedHeight(120);
    // The category's name and the amount row span the page: the phone's
    // screen or the tablet's wider sheet.
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 0, 14, 0);
    header->setSpacing(8);
    header->addWidget(icon);
    header->addWidget(categoryLabel, 1);
    column->addLayout(header);
    column->addSpacing(4);
    column->addWidget(mytableView);
    // Takes up the spare height, so the header and the table stay at the top of a tall page.
    column->addStretch(1);
    return page;
}

void BudgetEditViewController_New::viewDidLoad()
{
    m_form = std::make_unique<BudgetAmountForm>();
    // Without a budget the form keeps its initial values, and the header stays blank unless those
    // include a category.
    if (budgetTemplate)
        m_form->load(budgetTemplate);
    if (const Category* category = m_form->tmpCategory) {
        categoryLabel->setText(category->categoryName());
        view()->findChild<QLabel*>(QStringLiteral("categoryIcon"))->setPixmap(PickerArt::categoryIcon(category));
    }
    // The field holds no amount of its own: it reads the form's and writes each new one back, so
    // save() finds it there.
    m_amountEntry = new BudgetAmountEntry(
        amountText, *m_session.zvnc, [this] { return m_form->budgetAmount; },
        [this](Money amount) { m_form->budgetAmount = amount; });
    m_amountEntry->setEmptyWhenZero(beginsZeroOnEmptyField());
    const BarButtons bar = styleBar(this, QStringLiteral("Edit Budget"), cancelImage(), QStringLiteral("btn_save.png"));
    connect(bar.left, &QAbstractButton::clicked, this, &BudgetEditViewController_New::cancel);
    connect(bar.right, &QAbstractButton::clicked, this, &BudgetEditViewController_New::save);
    // Last, once the form and the amount entry that the screen works with exist.
    m_tableLink.link(mytableView, this);
}

void BudgetEditViewController_New::viewWillAppear(bool)
{
    showBar();
    m_amountEntry->showAmount();
    mytableView->reloadData();
}

void BudgetEditViewController_New::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    // Whichever row is tapped, the amount field gets the focus.
    amountText->becomeFirstResponder();
}

void BudgetEditViewController_New::save()
{
    amountText->resignFirstResponder();
    // The check runs before the runner is called, on the draft as it stands once typing has ended;
    // the form's save is handed over as a callback for the runner to call.
    const SaveOutcome outcome = m_session.actions.save(m_form->validate(categoryRequired()), [&] { return m_form->save(); });
    // didSave() comes before the dismissal. An outcome that does not close the editor leaves the
    // screen up with its draft.
    if (outcome.isSaved())
        didSave();
    if (outcome.closesEditor())
        dismissModal(true);
}

void BudgetEditViewController_New::cancel()
{
    dismissModal(true);
}

void BudgetEditViewController_New::showBar()
{
    showBarBackground(this);
}
