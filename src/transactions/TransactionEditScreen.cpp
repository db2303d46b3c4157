/*
 * Ties one form to one panel and keeps them in step as the editor appears and saves. loadView()
 * makes the panel on first use, each appearance refreshes the draft and then the rows, and
 * checkedForSave() is the gate a subclass's save() passes first.
 */
#include "transactions/TransactionEditScreen.h"

#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "screens/TabletArt.h"
#include "transactions/TransactionEditPanel.h"
#include "transactions/TransactionPhotoRow.h"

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
    // The default category and the lock are settled before the rows are rebuilt, since the panel
    // reads both from the form.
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
    // Asking for the view makes sure loadView() has created the panel used on the next line.
    view();
    m_panel->hideKeyBoard();
    // A photo still being written: the save waits for it and comes again
    // once it has landed (one that cannot be kept says so, and stops it).
    for (TransactionPhotoRow* photo : findChildren<TransactionPhotoRow*>(Qt::FindDirectChildrenOnly)) {
        if (photo->isWriting()) {
            photo->afterWriting([this] { save(); });
            return false;
        }
    }
    return m_panel->validateWithAlert();
}
