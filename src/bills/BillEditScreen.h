#pragma once

#include <functional>

#include "bills/BillEditForm.h"
#include "kit/ActionSheetDelegate.h"
#include "kit/ViewController.h"
#include "screens/common/PickerOpeners.h"

class BillEditPanel;
class Session;

// What the phone and the tablet bill editor share: the form on its panel, its
// bar, the pickers its rows push (each device's own, writing back through
// BillEditorOpener), the save and delete sheets, and the alerts. After a
// stored change the editor closes; the bills lists follow the store.
//
// Openers set `form` (setNewBill or setOccurrenceToEdit) and present the
// screen in a navigation controller of its own.
class BillEditScreen : public ViewController, public BillEditorOpener, private ActionSheetDelegate
{
    Q_OBJECT
public:
    BillEditForm form;

    BillEditPanel* panel() const { return m_panel; }
    // Shows the form's values again (after a picker wrote into it).
    void refreshLabels();

    // BillEditorOpener, over the form.
    Category* categories() const override { return form.categories; }
    void setCategories(Category* category) override;
    void setCategoryCaption(const QString&) override { refreshLabels(); }
    QString noteText() const override { return form.notesText; }
    void setNoteText(const QString& text) override;
    BillRule* billRule() const override { return form.billRule; }
    void setBillisBeenDelete(bool deleted) override { form.thisBillisBeenDelete = deleted; }
    Payee* payee() const override { return form.payee; }
    void setPayee(Payee* payee) override;
    void setPayeeCaption(const QString&) override { refreshLabels(); }
    QString cycleText() const override { return form.cycleText; }
    void setCycleText(const QString& text) override;
    QString remindText() const override { return form.remindText; }
    void setRemindText(const QString& text) override;
    Accounts* accounts() const override { return form.accounts; }
    void setAccounts(Accounts* account) override;
    void setAccountCaption(const QString&) override { refreshLabels(); }
    QDateTime starttime() const override { return form.starttime; }
    void setStarttime(const QDateTime& date) override;
    QDateTime endtime() const override { return form.endtime; }
    void setEndtime(const QDateTime& date) override;
    QDateTime endForRepeatingCycle() const override { return form.seriesEnd(); }
    void setStartDateCaption(const QString&) override { refreshLabels(); }
    void setEndDateCaption(const QString&) override { refreshLabels(); }

public slots:
    // Validates ("Note" alert), then stores or asks which occurrences.
    void save();
    // Closes; nothing is written.
    void cancel();
    // Asks which occurrences to delete.
    void deleteBtnPressed();

protected:
    BillEditScreen(Session& session, BillEditForm::Device device, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    Session& m_session;

private:
    bool onPhone() const { return form.device() == BillEditForm::Device::Phone; }
    // The bar's images, the device's own.
    void initNavBarStyle();
    // The row's picker, the device's class set up with this screen as its back-pointer.
    ViewController* pickerFor(const QString& tag);
    void rowChosen(const QString& tag);
    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;
    void showSheet(const BillEditForm::Sheet& sheet);
    // Runs the change as one action and closes once it is stored.
    void finish(const std::function<SaveOutcome()>& change);
    // Closes once saved or once the bill is gone; drops a gone link otherwise.
    void answer(const SaveOutcome& outcome);

    BillEditPanel* m_panel = nullptr;
};
