#pragma once

#include "kit/ViewController.h"

class Accounts;
class BarButton;
class Session;

// Quick entry: one new expense, income or transfer on a single screen. It is
// shown in a navigation controller whose bar is hidden while it is on top, so
// it carries its own header; "Cancel" closes it without storing anything.
class TranscactionQuickEditViewController : public ViewController
{
    Q_OBJECT
public:
    explicit TranscactionQuickEditViewController(Session& session, QObject* parent = nullptr);

    // Preset by the opener: the account of an expense or income, and the
    // source account of a transfer.
    Accounts* accounts = nullptr;
    Accounts* fromAccounts = nullptr;

    BarButton* btnCancel = nullptr;

    void cancel();

protected:
    QWidget* loadView() override;

private:
    Session& m_session;
};
