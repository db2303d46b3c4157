#include "transactions/TransactionEditScreen.h"

#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "screens/TabletArt.h"
#include "transactions/TransactionEditPanel.h"

TransactionEditScreen::TransactionEditScreen(Session& session, TransactionEditForm::Device device, QObject* parent)
    : ViewController(parent)
    , form(session, device)
    , m_session(session)
{
}

QWidget* TransactionEditScreen::loadView()
{
    const bool phone = form.device() == TransactionEditForm::Device::Phone;
    m_panel = new TransactionEditPanel(form, phone ? TransactionEditPanel::phone() : TransactionEditPanel::tablet());
    return m_panel;
}

void TransactionEditScreen::viewWillAppear(bool)
{
    if (form.device() != TransactionEditForm::Device::Phone)
        TabletArt::showTabletBar(this);
    else if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));
    form.fillDefaultCategory();
    form.updateLock();
    SetCellArray();
}

void TransactionEditScreen::SetCellArray()
{
    if (m_panel)
        m_panel->SetCellArray();
}

bool TransactionEditScreen::checkedForSave()
{
    view();
    m_panel->hideKeyBoard();
    if (!form.edited().stillExists()) {
        closeGone();
        return false;
    }
    return m_panel->validateWithAlert();
}
