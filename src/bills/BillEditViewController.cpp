#include "bills/BillEditViewController.h"

#include "kit/BarButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "transactions/BillDatePicker.h"
#include "transactions/CategoryPicker.h"
#include "transactions/NotesEditor.h"
#include "categories/BillPayeeSelectViewController.h"
#include "transactions/WheelPicker.h"

namespace {
using Form = BillEditForm;
}

BillEditViewController::BillEditViewController(Session& session, QObject* parent)
    : BillEditScreen(session, Form::Device::Phone, parent)
{
    form.typeOftodo = Form::kAdd;
}

void BillEditViewController::initNavBarStyle()
{
    BarButton* left = BarButton::withImage(QStringLiteral("btn_Cancel.png"));
    connect(left, &QAbstractButton::clicked, this, &BillEditScreen::cancel);
    navigationItem()->setLeftBarButton(left);
    BarButton* right = BarButton::withImage(QStringLiteral("btn_save.png"));
    connect(right, &QAbstractButton::clicked, this, &BillEditScreen::save);
    navigationItem()->setRightBarButton(right);
}

void BillEditViewController::viewWillAppear(bool animated)
{
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));
    BillEditScreen::viewWillAppear(animated);
}

ViewController* BillEditViewController::pickerFor(const QString& tag)
{
    if (tag == Form::kAccountRow || tag == Form::kCycleRow || tag == Form::kRemindRow) {
        auto* wheel = new PickerSelectViewController(m_session);
        wheel->billEditViewController = this;
        wheel->setPSType(tag == Form::kAccountRow ? WheelPickerRules::Account
                         : tag == Form::kCycleRow ? WheelPickerRules::BillCycle
                                                  : WheelPickerRules::Reminder);
        return wheel;
    }
    if (tag == Form::kStartDateRow || tag == Form::kEndDateRow) {
        auto* date = new DatePickerViewController(m_session);
        date->billEditViewController = this;
        date->typeOfDate = tag == Form::kStartDateRow ? QStringLiteral("START") : QStringLiteral("END");
        return date;
    }
    if (tag == Form::kPayeeRow) {
        auto* payees = new BillPayeeSelectViewController(m_session);
        payees->teControl = this;
        return payees;
    }
    if (tag == Form::kCategoryRow) {
        auto* categories = new TranOrBillCategorySelectViewController(m_session);
        categories->beControl = this;
        return categories;
    }
    if (tag == Form::kNotesRow) {
        auto* notes = new NotesViewController(m_session);
        notes->billEditViewController = this;
        return notes;
    }
    return nullptr;
}
