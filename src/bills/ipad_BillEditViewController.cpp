#include "bills/ipad_BillEditViewController.h"

#include "kit/BarButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "screens/TabletModuleViewController.h"
#include "transactions/BillDatePicker.h"
#include "transactions/CategoryPicker.h"
#include "transactions/NotesEditor.h"
#include "transactions/PayeePicker.h"
#include "transactions/WheelPicker.h"

namespace {
using Form = BillEditForm;
}

ipad_BillEditViewController::ipad_BillEditViewController(Session& session, QObject* parent)
    : BillEditScreen(session, Form::Device::Tablet, parent)
{
    form.typeOftodo = Form::kIpadAdd;
}

void ipad_BillEditViewController::initNavBarStyle()
{
    BarButton* left = BarButton::withImage(QStringLiteral("ipad_btn_cancel.png"));
    connect(left, &QAbstractButton::clicked, this, &BillEditScreen::cancel);
    navigationItem()->setLeftBarButton(left);
    BarButton* right = BarButton::withImage(QStringLiteral("ipad_btn_save.png"));
    connect(right, &QAbstractButton::clicked, this, &BillEditScreen::save);
    navigationItem()->setRightBarButton(right);
}

void ipad_BillEditViewController::viewWillAppear(bool animated)
{
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("ipad_nav_502_44.png")));
    BillEditScreen::viewWillAppear(animated);
}

ViewController* ipad_BillEditViewController::pickerFor(const QString& tag)
{
    if (tag == Form::kAccountRow || tag == Form::kCycleRow || tag == Form::kRemindRow) {
        auto* wheel = new ipad_PickerSelectViewController(m_session);
        wheel->billEditViewController = this;
        wheel->setPSType(tag == Form::kAccountRow ? WheelPickerRules::Account
                         : tag == Form::kCycleRow ? WheelPickerRules::BillCycle
                                                  : WheelPickerRules::Reminder);
        return wheel;
    }
    if (tag == Form::kStartDateRow || tag == Form::kEndDateRow) {
        auto* date = new ipad_DatePickerViewController(m_session);
        date->billEditViewController = this;
        date->typeOfDate = tag == Form::kStartDateRow ? QStringLiteral("START") : QStringLiteral("END");
        return date;
    }
    if (tag == Form::kPayeeRow) {
        auto* payees = new ipad_TranscationPayeeSelectViewController(m_session);
        payees->beControl = this;
        return payees;
    }
    if (tag == Form::kCategoryRow) {
        auto* categories = new ipad_TranscationCategorySelectViewController(m_session);
        categories->beControl = this;
        categories->isExpenseCategory = form.kind() == Form::Bill;
        return categories;
    }
    if (tag == Form::kNotesRow) {
        auto* notes = new ipad_NotesViewController(m_session);
        notes->billEditViewController = this;
        return notes;
    }
    return nullptr;
}

void ipad_BillEditViewController::closeAfterChange()
{
    QPointer<TabletModuleViewController> module = iBillsViewController;
    dismissModal(true);
    if (module)
        module->reFlashTableViewData();
}
