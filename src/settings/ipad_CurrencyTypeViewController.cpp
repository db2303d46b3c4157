#include "settings/ipad_CurrencyTypeViewController.h"

#include "screens/Session.h"
#include "screens/TabletRoot.h"

int ipad_CurrencyTypeViewController::s_selectIndexPath = 0;

ipad_CurrencyTypeViewController::ipad_CurrencyTypeViewController(Session& session, QObject* parent)
    : CurrencyTypeViewController(session, true, parent)
{
    selectIndexPath = s_selectIndexPath;
}

// The new symbol shows in the module behind the sheet at once (Reports
// draws its pages on request and is left alone).
void ipad_CurrencyTypeViewController::didChooseCurrency(int row)
{
    s_selectIndexPath = row;
    if (m_session.tabletRoot)
        m_session.tabletRoot->reFlashShownListModule();
}
