/*
 * Declares the picker shared by phone and tablet, with two thin subclasses that fix the device.
 * The table and action sheet interfaces are inherited privately, so only the picker itself can
 * register as their receiver. The public opener pointers are references into one
 * PayeePickerOpeners, which the rules read on each choice or deletion.
 */
#pragma once

#include <QList>
#include <QSize>
#include <memory>

#include "kit/ActionSheetDelegate.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "screens/common/PayeePickerRules.h"
#include "screens/common/PickerScreen.h"

class QLabel;
class Payee;
class PayeeRows;
class TableView;

// The screen on which the payee of a transaction, a quick entry or (tablet) a
// bill is chosen (PayeePickerRules); payees are added, edited and, by a swipe,
// deleted here too.
class PayeePicker : public PickerScreen,
                    private TableViewDataSource,
                    private TableViewDelegate,
                    private ActionSheetDelegate
{
    Q_OBJECT
    PayeePickerOpeners m_openers;

public:
    static QSize contentSizeForViewInPopover() { return QSize(320, 416); }

    // Another name for the member of m_openers, not a copy: what an opener sets here is what
    // rules() sees. m_openers is declared first, so it exists when the references are bound.
    DelegatePointer<TransactionEditorOpener>& teControl = m_openers.teControl;
    DelegatePointer<QuickEntryOpener>& tqeControl = m_openers.tqeControl;

    // Every payee by name; the rows follow the store.
    QList<Payee*> payeesArray() const;
    // The row whose removal is being asked about; -1 at the start and after a confirmed removal.
    int deleteIndex = -1;
    QLabel* noRecordView = nullptr;
    TableView* mytableview = nullptr;

    // Shows the rows, or the empty view when there are none.
    void getDataSouce();
    void add();
    void editPayeeAction(int row);

protected:
    PayeePicker(Session& session, PickerDevice device, QObject* parent);
    ~PayeePicker() override;

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Protected, so that a subclass decides whether to offer it publicly.
    DelegatePointer<BillEditorOpener>& m_billEditor = m_openers.beControl;

private:
    // Made anew for each use and cheap, as it holds references to the session and m_openers; it
    // must not outlive the picker.
    PayeePickerRules rules() const { return PayeePickerRules(m_session, m_openers, m_device); }
    void open(Payee* payee);
    bool opensEditors() const;
    Payee* payeeAt(int row) const;

    int numberOfRowsInSection(TableView*, int) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView* tableView, IndexPath) override;
    void commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void accessoryButtonTappedForRowWithIndexPath(TableView*, IndexPath indexPath) override { editPayeeAction(indexPath.row); }
    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;

    // Null until viewDidLoad(), and for good without a store context, so each use checks it first.
    std::unique_ptr<PayeeRows> m_rows;
};

class TranscationPayeeSelectViewController : public PayeePicker
{
    Q_OBJECT
public:
    explicit TranscationPayeeSelectViewController(Session& session, QObject* parent = nullptr)
        : PayeePicker(session, PickerDevice::Phone, parent)
    {
    }
};

class ipad_TranscationPayeeSelectViewController : public PayeePicker
{
    Q_OBJECT
public:
    explicit ipad_TranscationPayeeSelectViewController(Session& session, QObject* parent = nullptr)
        : PayeePicker(session, PickerDevice::Tablet, parent)
    {
    }
    // Bound through the base's reference to the same pointer in m_openers; the base is built
    // first, so that reference is ready.
    DelegatePointer<BillEditorOpener>& beControl = m_billEditor;
};
