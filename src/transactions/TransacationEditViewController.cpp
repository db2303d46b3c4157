/*
 * Runs the phone editor around a shared form and panel: loading fills the form and shows it, and
 * saving checks it, stores it through the panel and closes. The form's mode decides the left
 * button's image and how the screen leaves.
 */
#include "transactions/TransacationEditViewController.h"

#include <QTimer>

#include "kit/BarButton.h"
#include "kit/NavigationItem.h"
#include "transactions/TransactionEditPanel.h"
#include "transactions/TransactionEditorPickers.h"

TransacationEditViewController::TransacationEditViewController(Session& session, QObject* parent)
    : TransactionEditScreen(session, TransactionEditForm::Device::Phone, parent)
{
    setHidesBottomBarWhenPushed(true);
}

void TransacationEditViewController::viewDidLoad()
{
    // The title and buttons depend on the mode alone, so they can come before fill().
    // SetCellArray() shows the form's values and has to follow it.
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
    // The timer is bound to this screen, so if it is destroyed before the next turn the pending
    // save is dropped.
    if (checkedForSave())
        QTimer::singleShot(0, this, &TransacationEditViewController::saveAction);
}

void TransacationEditViewController::saveAction()
{
    const SaveOutcome outcome = m_panel->saveWithAlert();
    if (outcome.isSaved())
        close();
    else if (outcome.recordIsGone())
        closeGone();
}
