#include "budgets/BudgetEditViewController.h"

#include <QTimer>

#include "budgets/BudgetAmountEntry.h"
#include "budgets/BudgetArt.h"
#include "budgets/BudgetCategoryTableListSelectViewController.h"
#include "budgets/BudgetEditRows.h"
#include "budgets/BudgetSaveAlerts.h"
#include "budgets/BudgetScreenParts.h"
#include "kit/ActivityIndicatorView.h"
#include "kit/NavigationController.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "kit/TextField.h"
#include "model/Category.h"
#include "screens/Session.h"
#include "screens/common/WheelPicker.h"
#include "store/Context.h"
#include "widgets/UICustomSwitch.h"

using namespace BudgetScreenParts;


BudgetEditViewController::BudgetEditViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    BudgetArt::registerImages();
}

BudgetEditViewController::~BudgetEditViewController()
{
    delete mytableView;
}

QWidget* BudgetEditViewController::loadView()
{
    m_page = plainPanel(nullptr, kPageBackground);

    BudgetEditRows::make(m_page).handTo(*this);
    mytableView = new TableView(TableView::Style::Grouped, m_page);
    indicatorView = new ActivityIndicatorView(m_page);
    indicatorView->setGeometry(140, 280, 40, 40);
    return m_page;
}

void BudgetEditViewController::viewDidLoad()
{
    m_form = std::make_unique<BudgetEditForm>(*m_session.context, *m_session.zvdc, *m_session.zvnc);
    if (typeOftodo == QLatin1String("EDIT") && budgetTemplate)
        m_form->startEdit(budgetTemplate);
    else
        m_form->startAdd();
    rolloverSwitch->setOn(m_form->isRollover);
    connect(rolloverSwitch, &UICustomSwitch::valueChanged, this, [this] { m_form->isRollover = rolloverSwitch->isOn(); });
    m_amountEntry = new BudgetAmountEntry(
        amountText, *m_session.zvnc, [this] { return m_form->budgetAmount; },
        [this](Money amount) { m_form->budgetAmount = amount; });

    const BarButtons bar =
        styleBar(this, m_form->typeOftodo == BudgetEditForm::Mode::Edit ? QStringLiteral("Edit Budget")
                                                                       : QStringLiteral("New Budget"),
                 QStringLiteral("btn_Cancel.png"), QStringLiteral("btn_save.png"));
    connect(bar.left, &QAbstractButton::clicked, this, &BudgetEditViewController::cancel);
    connect(bar.right, &QAbstractButton::clicked, this, &BudgetEditViewController::save);
    indicatorView->stopAnimating();
    mytableView->setDataSource(this);
    mytableView->setDelegate(this);
}

void BudgetEditViewController::viewWillAppear(bool)
{
    showBarBackground(this);
    initControlStyleAndEvent();
}

void BudgetEditViewController::initControlStyleAndEvent()
{
    nameCell->setDetailText(m_form->tmpCategory ? m_form->tmpCategory->categoryName() : QString());
    m_amountEntry->showAmount();
    dateCell->setDetailText(m_form->budgetStartDate.toString(QStringLiteral("MMM dd, yyyy")));
    cycleCell->setDetailText(m_form->lastBudgetCycleType);
    mytableView->setGeometry(0, 5, 320, m_form->hasCycle() ? 250 : 200);
    mytableView->reloadData();
}

QString BudgetEditViewController::lastBudgetCycleType() const
{
    return m_form->lastBudgetCycleType;
}

void BudgetEditViewController::setLastBudgetCycleType(const QString& cycle)
{
    m_form->lastBudgetCycleType = cycle;
}

void BudgetEditViewController::setCycleCaption(const QString& text)
{
    cycleCell->setDetailText(text);
}

QDateTime BudgetEditViewController::budgetStartDate() const
{
    return m_form->budgetStartDate;
}

void BudgetEditViewController::setBudgetStartDate(const QDateTime& date)
{
    m_form->budgetStartDate = date;
}

int BudgetEditViewController::numberOfRowsInSection(TableView*, int)
{
    return m_form ? m_form->numberOfRows() : 0;
}

TableViewCell* BudgetEditViewController::cellForRowAtIndexPath(TableView*, IndexPath indexPath)
{
    return BudgetEditRows{nameCell, amountCell, cycleCell, dateCell, rolloverCell}.at(indexPath.row);
}

void BudgetEditViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    switch (indexPath.row) {
    case 0: {
        amountText->resignFirstResponder();
        auto* picker = new BudgetCategoryTableListSelectViewController(m_session);
        picker->budgetEditView = this;
        navigationController()->push(picker, true);
        break;
    }
    case 1:
        amountText->becomeFirstResponder();
        break;
    case 2:
    case 3: {
        amountText->resignFirstResponder();
        auto* wheel = new PickerSelectViewController(m_session);
        wheel->budgetEditViewController = this;
        wheel->setPSType(indexPath.row == 2 ? WheelPickerRules::BudgetCycle : WheelPickerRules::StartDate);
        navigationController()->push(wheel, true);
        break;
    }
    default:
        break;
    }
}

void BudgetEditViewController::save()
{
    amountText->resignFirstResponder();
    if (!BudgetSaveAlerts::checked(m_form->validate()))
        return;
    indicatorView->startAnimating();
    QTimer::singleShot(0, this, &BudgetEditViewController::saveAction);
}

void BudgetEditViewController::saveAction()
{
    StoreError error;
    const bool saved = m_form->save(&error);
    indicatorView->stopAnimating();
    if (!saved) {
        BudgetSaveAlerts::saveFailed(error, QStringLiteral("budget"));
        return;
    }
    dismissModal(true);
}

void BudgetEditViewController::cancel()
{
    dismissModal(true);
}
