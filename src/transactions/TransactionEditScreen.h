#pragma once

#include "kit/ViewController.h"
#include "transactions/TransactionEditForm.h"

class Session;
class TransactionEditPanel;

// What the phone and the tablet transaction editor share: the form on its
// panel, the bar's background and the refresh when the editor comes into
// view again, and the check before a save. Each twin gives its bar, how it
// saves and how it closes.
class TransactionEditScreen : public ViewController
{
    Q_OBJECT
public:
    TransactionEditForm form;

    // Rebuilds the rows and shows the form's values.
    void SetCellArray();
    TransactionEditPanel* panel() const { return m_panel; }

public slots:
    // Checks the form, saves and closes, as each twin does.
    virtual void save() = 0;

protected:
    TransactionEditScreen(Session& session, TransactionEditForm::Device device, QObject* parent);

    QWidget* loadView() override;
    // The default category again (a picker may have deleted the chosen one),
    // the lock and the rows.
    void viewWillAppear(bool animated) override;
    // Ends the typing and checks the form, the problem shown as the "Note"
    // alert. While a picked photo is still being written it answers false and
    // save() runs again once the photo has landed.
    bool checkedForSave();
    // How the twin closes when a save found its transaction (or a record the
    // form names) deleted meanwhile: the runner has said so, nothing was saved.
    virtual void closeGone() = 0;

    Session& m_session;
    TransactionEditPanel* m_panel = nullptr;
};
