/*
 * Opens quick entry as a 502 by 564 sheet on the tablet's root screen, once a root and at least
 * one account are found. A given category is written into the form before the screen is wrapped in
 * a navigation controller with a hidden bar.
 */
#include "transactions/ipad_TranscactionQuickEditViewController.h"

#include "kit/NavigationController.h"
#include "kit/PromptPresenter.h"
#include "model/Accounts.h"
#include "screens/Session.h"
#include "screens/TabletRoot.h"
#include "store/Context.h"

void ipad_TranscactionQuickEditViewController::openFor(Session& session, Category* category)
{
    if (!session.tabletRoot)
        return;
    // A session without a context gets the same alert as one with no accounts.
    if (!session.context || session.context->count<Accounts>() == 0) {
        PromptPresenter::alert(QStringLiteral("Note"),
                               QStringLiteral("You must have at least one account to add a transaction. You can create "
                                              "accounts in the \"Account\" module."),
                               nullptr, QStringLiteral("OK"));
        return;
    }
    auto* quick = new ipad_TranscactionQuickEditViewController(session);
    if (category)
        quick->form.categories = category;
    auto* navigation = new NavigationController(quick);
    navigation->setNavigationBarHidden(true);
    session.tabletRoot->presentSheet(navigation, QSize(502, 564));
}
