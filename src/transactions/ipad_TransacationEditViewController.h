#pragma once

#include "transactions/TransactionEditScreen.h"

class BarButton;
class TransactionEditorPickers;

// The tablet's transaction editor, in a 502 x 564 sheet. Openers set the form
// for a mode ("IPAD_EDIT": form.setTransactionToEdit(t, "IPAD_EDIT") from a
// module, presented in a navigation controller, or pushed from a bill's
// payment list; "IPAD_SEARCH_EDIT" pushed from search; "QUICKADD" pushed onto
// quick entry's stack), and whether a save closes the sheet it is in. The
// lists that show the transaction follow the save by themselves.
//
// Pickers keep it as teControl: the payee picker sets form.payees and
// form.payeeString and calls setControlValueByPayee(); the others write into
// `form` and call SetCellArray().
class ipad_TransacationEditViewController : public TransactionEditScreen
{
    Q_OBJECT
public:
    explicit ipad_TransacationEditViewController(Session& session, QObject* parent = nullptr);

    // Set by a module's sheet and by quick entry: a save closes the sheet.
    // Otherwise a save from search goes back to the results, and one from a
    // bill's payment list stays on the saved record.
    bool closesSheetAfterSave = false;

    BarButton* btnSplit = nullptr;

    // Fills the form from the chosen payee as the settings ask.
    void setControlValueByPayee();
    // The default category when none is chosen.
    void setCategoryValue();

public slots:
    void save() override;
    void saveAction();
    void cancel();
    void back() override;
    // Opens the split editor (expense and income) once the amount field gave
    // up the keyboard and the first account is chosen when none is.
    void btnSplitAction();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The sheet closes, or the editor goes back to the list it was pushed from.
    void closeGone() override;

private:
    void initNavBar();
    void closeAfterSave();

    TransactionEditorPickers* m_pickers = nullptr; // owned by this screen, as its child
};
