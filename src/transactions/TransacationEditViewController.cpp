#include "transactions/TransacationEditViewController.h"

#include <QTimer>

#include "kit/BarButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "transactions/TransactionEditPanel.h"
#include "transactions/TransactionEditorPickers.h"

TransacationEditViewController::TransacationEditViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , form(session, TransactionEditForm::Device::Phone)
    , m_session(session)
{
    setHidesBottomBarWhenPushed(true);
}

QWidget* TransacationEditViewController::loadView()
{
    m_panel = new TransactionEditPanel(form, TransactionEditPanel::phone());
    return m_panel;
}

void TransacationEditViewController::viewDidLoad()
{
    initNavBar();
    form.fill();
    m_panel->SetCellArray();
    m_panel->hideWheels();
    TransactionEditorPickers::attach(m_session, this);
}

void TransacationEditViewController::initNavBar()
{
    setTitle(form.title());
    const bool editing = form.typeOftodo == TransactionEditForm::kEdit;
    BarButton* left = BarButton::withImage(editing ? QStringLiteral("btn_back.png") : QStringLiteral("btn_Cancel.png"));
    connect(left, &QAbstractButton::clicked, this, &TransacationEditViewController::back);
    navigationItem()->setLeftBarButton(left);
    BarButton* right = BarButton::withImage(QStringLiteral("btn_save.png"));
    connect(right, &QAbstractButton::clicked, this, &TransacationEditViewController::save);
    navigationItem()->setRightBarButton(right);
}

void TransacationEditViewController::viewWillAppear(bool)
{
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));
    form.fillDefaultCategory();
    form.updateLock();
    SetCellArray();
}

void TransacationEditViewController::SetCellArray()
{
    if (m_panel)
        m_panel->SetCellArray();
}

void TransacationEditViewController::back()
{
    close();
}

void TransacationEditViewController::close()
{
    if (form.typeOftodo == TransactionEditForm::kEdit)
        ViewController::back();
    else
        dismissModal(true);
}

void TransacationEditViewController::save()
{
    view();
    m_panel->hideKeyBoard();
    if (m_panel->validateWithAlert())
        QTimer::singleShot(0, this, &TransacationEditViewController::saveAction);
}

void TransacationEditViewController::saveAction()
{
    if (m_panel->saveWithAlert())
        close();
}
