#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "kit/DelegatePointer.h"
#include "screens/common/PickerDevice.h"
#include "screens/common/PickerOpeners.h"

class Category;
class Session;

// The back-pointers of a category picker: the opener sets exactly one.
struct CategoryPickerOpeners
{
    DelegatePointer<TransactionEditorOpener> teControl;
    DelegatePointer<QuickEntryOpener> tqeControl;
    DelegatePointer<BillEditorOpener> beControl;
    DelegatePointer<PayeeEditorOpener> payeeControl; // phone `editPayeeControl`, tablet `peControl`

    // The opener that takes the choice: the phone looks in the order quick
    // entry, transaction editor, bill editor, payee editor; the tablet puts the
    // transaction editor first.
    CategoryChoiceOpener* chooser(PickerDevice device) const;
    // Only transaction screens split an amount over categories.
    bool offersSplit() const
    {
        if (TransactionEditorOpener* te = teControl.get())
            return te->canSplit();
        QuickEntryOpener* tqe = tqeControl.get();
        return tqe && tqe->canSplit();
    }
};

// What the category pickers of both devices do with a choice and a deletion;
// the screens only show the rows and ask.
class CategoryPickerRules
{
public:
    CategoryPickerRules(Session& session, const CategoryPickerOpeners& openers, PickerDevice device)
        : m_session(session), m_openers(openers), m_device(device)
    {
    }

    // The row's category becomes the opener's choice and caption. False when
    // no opener is set (the picker then only closes).
    bool choose(Category* category) const;

    // The confirmation asked before deleting the category of a row.
    QString deletionQuestion(const Category* category) const;
    QString deletionButton() const;

    // What a deletion takes: on the phone a parent takes its children along
    // (found by name), on the tablet the category goes alone.
    QList<Category*> categoriesDeletedWith(Category* category) const;

    struct Outcome
    {
        bool deleted = false;
        // The transaction under edit in the transaction editor went with it.
        bool editedTransactionDeleted = false;
    };
    // Deletes the category (with its children on the phone) and everything
    // that hangs on it as one action, after repairing the opener: a choice of
    // a deleted category is emptied, and a record under edit that goes with
    // the deletion is marked so that its editor's next save makes a new one.
    Outcome deleteCategory(Category* category) const;
    // A category removed elsewhere while the picker stayed open underneath
    // (by a parent picker above it): the opener lets go of it, and of a record
    // under edit that went with it, as after the picker's own deletion.
    void forgetDeletedRecords() const;

private:
    void repairOpeners(const std::function<bool(const Category*)>& goes, bool transactionGoes, bool billGoes) const;

    Session& m_session;
    const CategoryPickerOpeners& m_openers;
    PickerDevice m_device;
};
