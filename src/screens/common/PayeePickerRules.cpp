/*
 * Applies a payee choice or deletion to whichever opener is set, and works out how a tablet row
 * looks. chosenPayee() and choose() rank the openers alike, so the payee read back comes from the
 * opener that was written to. deletePayee() changes the store first and the openers only after
 * that succeeded.
 */
#include "screens/common/PayeePickerRules.h"

#include "kit/Palette.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "screens/Session.h"
#include "store/Context.h"

Payee* PayeePickerRules::chosenPayee() const
{
    // With both quick entry and a transaction editor set, the phone answers from quick entry and
    // the tablet from the transaction editor. The bill editor comes last on both.
    if (m_device == PickerDevice::Phone && m_openers.tqeControl.get())
        return m_openers.tqeControl.get()->payees();
    if (TransactionEditorOpener* te = m_openers.teControl.get())
        return te->payees();
    if (QuickEntryOpener* tqe = m_openers.tqeControl.get())
        return tqe->payees();
    if (BillEditorOpener* be = m_openers.beControl.get())
        return be->payee();
    return nullptr;
}

bool PayeePickerRules::choose(Payee* payee) const
{
    if (!payee)
        return false;
    TransactionEditorOpener* te = m_openers.teControl.get();
    QuickEntryOpener* tqe = m_openers.tqeControl.get();
    // The same order as in chosenPayee(); change both together.
    if (tqe && (m_device == PickerDevice::Phone || !te)) {
        // The payee is set before the opener is told to fill itself from it.
        tqe->setPayees(payee);
        tqe->setControlValueByPayee();
        return true;
    }
    if (te) {
        te->setPayees(payee);
        te->setPayeeCaption(payee->name());
        te->setPayeeString(payee->name());
        if (m_device == PickerDevice::Tablet)
            te->setControlValueByPayee();
        return true;
    }
    if (BillEditorOpener* be = m_openers.beControl.get()) {
        be->setPayee(payee);
        be->setPayeeCaption(payee->name());
        return true;
    }
    return false;
}

QString PayeePickerRules::deletionQuestion(const Payee* payee)
{
    return QStringLiteral("There are already transactions related to %1. Delete %1 will cause to transactions for "
                          "this payee will no longer be associated with any payee. Are you sure want to delete %1?")
        .arg(payee->name());
}

bool PayeePickerRules::deletePayee(Payee* payee) const
{
    if (!payee || payee->isDeleted())
        return false;
    // A failed action returns here, before any opener has lost its choice.
    if (!m_session.actions.perform([&] { m_session.context->deleteObject(payee); }))
        return false;
    // The choice pointers already read null (deleting clears every reference
    // the store knows); the openers hold their own, emptied here.
    if (TransactionEditorOpener* te = m_openers.teControl.get(); te && te->payees() == payee) {
        te->setPayees(nullptr);
        te->setPayeeCaption(QStringLiteral("None"));
    }
    if (QuickEntryOpener* tqe = m_openers.tqeControl.get(); tqe && tqe->payees() == payee)
        tqe->setPayees(nullptr);
    // The bill editor must not store a removed payee either.
    if (BillEditorOpener* be = m_openers.beControl.get(); be && be->payee() == payee) {
        be->setPayee(nullptr);
        be->setPayeeCaption(QStringLiteral("None"));
    }
    return true;
}

PayeePickerRules::TabletRowLook PayeePickerRules::tabletRowLook(const Payee* payee, Ground ground)
{
    const bool dark = ground == Ground::Dark;
    TabletRowLook look;
    const QString type = payee->tranType();
    const QString categoryName = payee->category() ? payee->category()->categoryName() : QStringLiteral("Not Sure");
    if (type == QLatin1String("expense")) {
        look.category = categoryName;
        // A stored amount of 25 shows as -25 for an expense and as 25 for an income.
        look.shownAmount = -payee->tranAmount();
        look.amountColor = dark ? Palette::negativeOnDark : Palette::expenseDeep;
    } else if (type == QLatin1String("income")) {
        look.category = categoryName;
        look.shownAmount = payee->tranAmount();
        look.amountColor = dark ? Palette::incomeOnDark : Palette::incomeDeep;
    } else {
        // Any other type, an empty one included, hides the category even when the payee has one,
        // and leaves the amount's sign alone.
        look.category = QStringLiteral("N/A");
        look.shownAmount = payee->tranAmount();
        look.amountColor = dark ? Palette::captionOnDark : Palette::rowText;
    }
    return look;
}
