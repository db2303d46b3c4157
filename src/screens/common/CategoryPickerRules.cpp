/*
 * Works out which opener receives a chosen category and what a deletion takes from it. A choice
 * goes through chooser() to the first opener found, which gets the category and then its name. A
 * deletion first passes CategoryTree::canRemove, then runs as one session action, and
 * repairOpeners() follows only if that action succeeds. forgetDeletedRecords() reaches the same
 * repair from the records' own deleted flags. The rules object holds references to the session and
 * the openers, so both must outlive it.
 */
#include "screens/common/CategoryPickerRules.h"

#include "model/BillRule.h"
#include "model/Category.h"
#include "model/Transaction.h"
#include "screens/Session.h"
#include "services/CategoryTree.h"
#include "services/ZVDataBaseModifyClass.h"

namespace {

const QString kNotSure = QStringLiteral("Not Sure");

} // namespace

CategoryChoiceOpener* CategoryPickerOpeners::chooser(PickerDevice device) const
{
    // This test gives quick entry its lead on the phone; the same pointer is asked again below for
    // the tablet, after the transaction editor.
    if (device == PickerDevice::Phone && tqeControl.get())
        return tqeControl.get();
    if (teControl.get())
        return teControl.get();
    if (tqeControl.get())
        return tqeControl.get();
    if (beControl.get())
        return beControl.get();
    // This is null when no opener is set at all, and choose() relies on that to answer false.
    return payeeControl.get();
}

bool CategoryPickerRules::choose(Category* category) const
{
    CategoryChoiceOpener* opener = m_openers.chooser(m_device);
    if (!opener || !category)
        return false;
    opener->setCategories(category);
    opener->setCategoryCaption(category->categoryName());
    return true;
}

// Only the phone's wording depends on whether the category has children; the tablet's sentence
// takes the name in both places, since arg() fills every %1.
QString CategoryPickerRules::deletionQuestion(const Category* category) const
{
    const QString name = category->categoryName();
    if (m_device == PickerDevice::Tablet)
        return QStringLiteral("There are already transactions,bills and budgets related to %1. Delete %1 will cause "
                              "to also delete all these items. Are you sure want to proceed?")
            .arg(name);
    return CategoryTree::removalQuestion(name, !CategoryTree::childrenOf(*m_session.context, category).isEmpty());
}

QString CategoryPickerRules::deletionButton() const
{
    return m_device == PickerDevice::Tablet ? QStringLiteral("Delete") : QStringLiteral("Remove");
}

// The category always comes first in the list. A child that canRemove() refuses is left out and
// survives its parent: with one removable child and one protected child, the phone's list holds
// two categories.
QList<Category*> CategoryPickerRules::categoriesDeletedWith(Category* category) const
{
    QList<Category*> deleted{category};
    if (m_device == PickerDevice::Phone)
        for (Category* child : CategoryTree::childrenOf(*m_session.context, category))
            if (CategoryTree::canRemove(child))
                deleted.append(child);
    return deleted;
}

CategoryPickerRules::Outcome CategoryPickerRules::deleteCategory(Category* category) const
{
    Outcome outcome;
    if (!CategoryTree::canRemove(category))
        return outcome;
    // The list is fixed before anything is deleted, so the deletion loop and the test below speak
    // of the same categories. The test compares pointers only, and a null category never counts as
    // deleted.
    const QList<Category*> deleted = categoriesDeletedWith(category);
    auto goes = [&](const Category* c) { return c && deleted.contains(c); };

    // What the opener loses is read before the deletion clears the links, and
    // applied only once the deletion is saved.
    TransactionEditorOpener* te = m_openers.teControl.get();
    BillEditorOpener* be = m_openers.beControl.get();
    const bool transactionGoes = te && te->transaction() && goes(te->transaction()->category());
    const bool billGoes = be && be->billRule() && goes(be->billRule()->category());

    outcome.deleted = m_session.actions.perform([&] {
        for (Category* c : deleted)
            m_session.zvdc->deleteCategoryAndDeleteRel(c);
    });
    // A failed action leaves the openers untouched, so their choice and their record under edit
    // stay as they were.
    if (!outcome.deleted)
        return outcome;
    repairOpeners(goes, transactionGoes, billGoes);
    outcome.editedTransactionDeleted = transactionGoes;
    return outcome;
}

// Deletes and saves nothing itself. With no list of deleted categories at hand, it asks the
// transaction, the bill and the chosen category whether they are marked deleted.
void CategoryPickerRules::forgetDeletedRecords() const
{
    const TransactionEditorOpener* te = m_openers.teControl.get();
    const BillEditorOpener* be = m_openers.beControl.get();
    const bool transactionGone = te && te->transaction() && te->transaction()->isDeleted();
    const bool billGone = be && be->billRule() && be->billRule()->isDeleted();
    repairOpeners([](const Category* c) { return c && c->isDeleted(); }, transactionGone, billGone);
}

void CategoryPickerRules::repairOpeners(const std::function<bool(const Category*)>& goes, bool transactionGoes,
                                        bool billGoes) const
{
    TransactionEditorOpener* te = m_openers.teControl.get();
    BillEditorOpener* be = m_openers.beControl.get();
    const bool phone = m_device == PickerDevice::Phone;
    if (te) {
        if (goes(te->categories())) {
            // The choice and the record are judged separately: a transaction stored under a
            // deleted category is marked even if the editor has since chosen another one, and that
            // newer choice stays.
            te->setCategories(nullptr);
            if (phone)
                te->setCategoryCaption(kNotSure);
        }
        if (transactionGoes)
            te->setThisTransisBeenDelete(true);
    }
    if (QuickEntryOpener* tqe = m_openers.tqeControl.get(); tqe && goes(tqe->categories()))
        tqe->setCategories(nullptr);
    if (be) {
        if (billGoes)
            be->setBillisBeenDelete(true);
        // On the phone a bill that goes also empties a choice that survives: a bill stored under
        // A, with B now chosen, ends at "Not Sure" when A is deleted. The tablet keeps B.
        if (goes(be->categories()) || (phone && billGoes)) {
            be->setCategories(nullptr);
            if (phone)
                be->setCategoryCaption(kNotSure);
        }
    }
    if (PayeeEditorOpener* payee = m_openers.payeeControl.get(); payee && goes(payee->categories()))
        payee->setCategories(nullptr);
}
