#include "budgets/ipad_BudgetEditViewController.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

#include "budgets/BudgetAmountEntry.h"
#include "budgets/BudgetEditRows.h"
#include "budgets/BudgetSaveAlerts.h"
#include "budgets/BudgetScreenParts.h"
#include "budgets/ipad_CategoryTableListSelectViewController.h"
#include "kit/BarButton.h"
#include "kit/DatePicker.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/PickerView.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "kit/TextField.h"
#include "model/Category.h"
#include "screens/Session.h"
#include "screens/TabletArt.h"
#include "screens/TabletModuleViewController.h"
#include "screens/common/WheelPickerRules.h"
#include "store/Context.h"
#include "widgets/UICustomSwitch.h"

namespace {

constexpr int kSheetWidth = 502;
constexpr int kWheelTop = 262;
const QSize kWheel(320, 216);

// Fades a wheel in or out over half a second; a faded-out wheel is hidden so
// that it takes no touches.
void fade(QWidget* wheel, bool in)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(wheel->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(wheel);
        effect->setOpacity(wheel->isVisibleTo(wheel->parentWidget()) ? 1 : 0);
        wheel->setGraphicsEffect(effect);
    }
    auto* animation = new QPropertyAnimation(effect, "opacity", wheel);
    animation->setDuration(500);
    animation->setStartValue(effect->opacity());
    animation->setEndValue(in ? 1.0 : 0.0);
    if (in)
        wheel->show();
    else
        QObject::connect(animation, &QPropertyAnimation::finished, wheel, &QWidget::hide);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// A sheet's bar button: the image at the size the sheet gives it.
BarButton* sheetButton(const QString& image, const QSize& size)
{
    BarButton* button = BarButton::withImage(image);
    button->setFixedSize(size);
    return button;
}

} // namespace

ipad_BudgetEditViewController::ipad_BudgetEditViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    TabletArt::registerImages();
}

ipad_BudgetEditViewController::~ipad_BudgetEditViewController()
{
    delete mytableView;
}

const QStringList& ipad_BudgetEditViewController::cycleTypeArray()
{
    static const QStringList list = [] {
        QStringList cycles = WheelPickerRules::budgetCycles();
        cycles.removeOne(QStringLiteral("Every 4 Weeks"));
        return cycles;
    }();
    return list;
}

QWidget* ipad_BudgetEditViewController::loadView()
{
    m_page = BudgetScreenParts::plainPanel(nullptr, BudgetScreenParts::kPageBackground);
    m_page->resize(kSheetWidth, 520);
    BudgetEditRows::make(m_page).handTo(*this);

    mytableView = new TableView(TableView::Style::Grouped, m_page);
    mytableView->setGeometry(0, 0, kSheetWidth, kWheelTop);

    const QRect wheelFrame(QPoint((kSheetWidth - kWheel.width()) / 2, kWheelTop + 20), kWheel);
    selectPicker = new PickerView(m_page);
    selectPicker->setGeometry(wheelFrame);
    datePicker = new DatePicker(DatePicker::Mode::Date, m_page);
    datePicker->setGeometry(wheelFrame);
    return m_page;
}

void ipad_BudgetEditViewController::viewDidLoad()
{
    // Initial values: the cycle wheel hidden, its rows filled below.
    pickItemArray.clear();
    selectPicker->hide();
    m_cycleWheelShown = false;

    const bool editing = typeOftodo == QLatin1String("IPAD_EDIT") && budgetTemplate;
    navigationItem()->setTitleView(
        TabletArt::barTitle(editing ? QStringLiteral("Edit Budget") : QStringLiteral("New Budget"), 200));
    BarButton* cancelButton = sheetButton(QStringLiteral("ipad_btn_cancel.png"), QSize(52, 28));
    BarButton* saveButton = sheetButton(QStringLiteral("ipad_btn_save.png"), QSize(46, 28));
    connect(cancelButton, &QAbstractButton::clicked, this, &ipad_BudgetEditViewController::cancel);
    connect(saveButton, &QAbstractButton::clicked, this, &ipad_BudgetEditViewController::save);
    navigationItem()->setLeftBarButton(cancelButton);
    navigationItem()->setRightBarButton(saveButton);

    m_form = std::make_unique<BudgetEditForm>(*m_session.context, *m_session.zvdc, *m_session.zvnc);
    if (editing)
        m_form->startEdit(budgetTemplate);
    else
        m_form->startAdd();
    m_form->device = BudgetEditForm::Device::Tablet;
    rolloverSwitch->setOn(m_form->isRollover);
    connect(rolloverSwitch, &UICustomSwitch::valueChanged, this, [this] { m_form->isRollover = rolloverSwitch->isOn(); });
    nameCell->setDetailText(m_form->tmpCategory ? m_form->tmpCategory->categoryName() : QString());
    m_amountEntry = new BudgetAmountEntry(
        amountText, *m_session.zvnc, [this] { return m_form->budgetAmount; },
        [this](Money amount) { m_form->budgetAmount = amount; });
    m_amountEntry->setEmptyWhenZero(true);
    m_amountEntry->showAmount();
    cycleCell->setDetailText(m_form->lastBudgetCycleType);
    datePicker->setDate(m_form->budgetStartDate);
    dateCell->setDetailText(WheelPickerRules::dateText(m_form->budgetStartDate));
    connect(datePicker, &DatePicker::valueChanged, this, &ipad_BudgetEditViewController::dateSelected);

    // The wheel starts on its first row whatever the budget's cycle.
    pickItemArray = cycleTypeArray();
    selectPicker->setDataSource(this);
    selectPicker->setDelegate(this);
    selectPicker->reloadAllComponents();
    mytableView->setDataSource(this);
    mytableView->setDelegate(this);
}

void ipad_BudgetEditViewController::viewWillAppear(bool)
{
    TabletArt::showTabletBar(this);
}

void ipad_BudgetEditViewController::setTmpCategory(Category* category)
{
    m_form->tmpCategory = category;
    nameCell->setDetailText(category ? category->categoryName() : QString());
}

int ipad_BudgetEditViewController::numberOfRowsInSection(TableView*, int)
{
    return m_form ? m_form->numberOfRows() : 0;
}

TableViewCell* ipad_BudgetEditViewController::cellForRowAtIndexPath(TableView*, IndexPath indexPath)
{
    return BudgetEditRows{nameCell, amountCell, cycleCell, dateCell, rolloverCell}.at(indexPath.row);
}

void ipad_BudgetEditViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    switch (indexPath.row) {
    case 0: {
        amountText->resignFirstResponder();
        auto* picker = new ipad_CategoryTableListSelectViewController(m_session);
        picker->iBudgetEditView = this;
        navigationController()->push(picker, true);
        break;
    }
    case 1:
        amountText->becomeFirstResponder();
        break;
    case 2:
    case 3:
        amountText->resignFirstResponder();
        showWheel(indexPath.row == 2);
        break;
    default:
        break;
    }
}

void ipad_BudgetEditViewController::showWheel(bool cycle)
{
    if (m_cycleWheelShown == cycle && (cycle ? selectPicker : static_cast<QWidget*>(datePicker))->isVisibleTo(m_page))
        return;
    m_cycleWheelShown = cycle;
    fade(selectPicker, cycle);
    fade(datePicker, !cycle);
}

void ipad_BudgetEditViewController::didSelectRow(PickerView*, int row, int)
{
    const QString chosen = pickItemArray.value(row);
    if (chosen.isEmpty())
        return;
    const bool hadCycle = m_form->hasCycle();
    m_form->lastBudgetCycleType = chosen;
    cycleCell->setDetailText(chosen);
    // The rollover row comes and goes with the cycle.
    const IndexPath rolloverRow = IndexPath::forRow(4, 0);
    if (!hadCycle && m_form->hasCycle())
        mytableView->insertRowsAtIndexPaths({rolloverRow});
    else if (hadCycle && !m_form->hasCycle())
        mytableView->deleteRowsAtIndexPaths({rolloverRow});
}

void ipad_BudgetEditViewController::dateSelected()
{
    m_form->budgetStartDate = datePicker->date();
    dateCell->setDetailText(WheelPickerRules::dateText(datePicker->date()));
}

void ipad_BudgetEditViewController::save()
{
    amountText->resignFirstResponder();
    if (!BudgetSaveAlerts::checked(m_form->validate()))
        return;
    StoreError error;
    if (!m_form->save(&error)) {
        BudgetSaveAlerts::saveFailed(error, QStringLiteral("budget"));
        return;
    }
    if (iBudgetViewController) {
        iBudgetViewController->setNeedsReload();
        iBudgetViewController->reFlashTableViewData();
    }
    dismissModal(true);
}

void ipad_BudgetEditViewController::cancel()
{
    dismissModal(true);
}
