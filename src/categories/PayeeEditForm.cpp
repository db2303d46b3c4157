/*
 * Keeps a payee draft apart from its stored record. fill() copies the record in, or starts from a
 * new payee's values, controls and pickers change the copy, and save() writes it back after
 * validate() has returned an empty text. The draft's category points at a stored record that can
 * be deleted while the form is open, so captions and the duplicate check first ask
 * hasLiveCategory(). fill() must run first, and fillDefaultCategory() can be repeated because it
 * leaves a live choice alone.
 */
#include "categories/PayeeEditForm.h"

#include "model/Category.h"
#include "model/Payee.h"
#include "screens/GoneLinks.h"
#include "screens/Session.h"
#include "services/CategoryTree.h"
#include "services/NameRule.h"
#include "store/Context.h"

QString PayeeEditForm::addMode() const
{
    return isTablet() ? QStringLiteral("IPAD_ADD") : QStringLiteral("ADD");
}

// isEditMode() compares this text case-sensitively: the phone settings editor opened with "EDIT"
// would count as adding, and fill() would ignore the payee's values.
QString PayeeEditForm::editMode() const
{
    switch (m_editor) {
    case Editor::Phone:
        return QStringLiteral("EDIT");
    case Editor::PhoneSettings:
        return QStringLiteral("Edit");
    case Editor::TabletEntry:
    case Editor::TabletSettings:
        break;
    }
    return QStringLiteral("IPAD_EDIT");
}

QString PayeeEditForm::title() const
{
    if (isEditMode())
        return QStringLiteral("Edit Payee");
    return isTablet() ? QStringLiteral("Add Payee") : QStringLiteral("New Payee");
}

QList<PayeeEditForm::Row> PayeeEditForm::rows()
{
    return {Row::Type, Row::Name, Row::Category, Row::Note, Row::Amount, Row::Clear};
}

QString PayeeEditForm::tranTypeText(int type)
{
    switch (type) {
    case Income:
        return QStringLiteral("income");
    case Transfer:
        return QStringLiteral("transfer");
    default:
        return QStringLiteral("expense");
    }
}

void PayeeEditForm::fill()
{
    categories = nullptr;
    if (isEditMode()) {
        isClear = payees->tranCleared();
        // The sign is dropped, so a stored -12.50 is edited, and later saved, as 12.50.
        amountNum = Money::fromAmount(payees->tranAmount()).abs();
        // Type text other than "income" or "transfer", including an empty one, is read as an
        // expense.
        const QString type = payees->tranType();
        transcationClassType = type == QLatin1String("income")     ? Income
                               : type == QLatin1String("transfer") ? Transfer
                                                                    : Expense;
        categories = payees->category();
        nameText = payees->name();
        noteText = payees->memo();
    } else {
        transcationClassType = Expense;
        isClear = true;
        nameText.clear();
        noteText.clear();
        amountNum = Money();
    }
    fillDefaultCategory();
}

// A deleted category counts as none and is replaced. If there is no default either, the caption
// stays empty and validate() refuses anything but a transfer.
void PayeeEditForm::fillDefaultCategory()
{
    if (!hasLiveCategory())
        categories = CategoryTree::defaultCategory(*m_session.context);
    CategoryLabel = hasLiveCategory() ? categories->categoryName() : QString();
}

void PayeeEditForm::chooseCategory(Category* category)
{
    categories = category;
    CategoryLabel = hasLiveCategory() ? categories->categoryName() : QString();
}

void PayeeEditForm::setType(int type)
{
    // An index outside the enum falls back to Expense, so 7 becomes 0.
    transcationClassType = type == Income || type == Transfer ? type : Expense;
}

bool PayeeEditForm::hasLiveCategory() const
{
    return categories && !categories->isDeleted();
}

QString PayeeEditForm::validate() const
{
    if (requiresAmount() && amountNum.isZero())
        return QStringLiteral("Amount is required.");
    const bool unchanged = payees && !payees->isDeleted() && payees->name() == nameText;
    if (const QString problem = NameRule::problem(nameText, QStringLiteral("nameText is required."), unchanged);
        !problem.isEmpty())
        return problem;
    // A category deleted while the form showed it is left to the save, which
    // says which one went.
    if (transcationClassType != Transfer && (CategoryLabel.isEmpty() || !categories))
        return QStringLiteral("Category is required.");
    // One name per category: exact and untrimmed, and the form's category
    // whatever the type, so a transfer payee is told apart by it too.
    const Category* category = hasLiveCategory() ? categories : nullptr;
    // The payee under edit is skipped, or it would clash with itself. For a new one payees is null
    // and nothing is skipped.
    const auto sameNameAndCategory = [&](const Payee* other) {
        return other != payees && other->name() == nameText && other->category() == category;
    };
    if (m_session.context->count<Payee>(sameNameAndCategory) > 0)
        return QStringLiteral("Payee with this category already exists.");
    return QString();
}

SaveOutcome PayeeEditForm::save()
{
    Context& context = *m_session.context;
    Payee* payee = payees ? payees : context.insert<Payee>();
    payee->setTranAmount(amountNum.toAmount());
    payee->setMemo(noteText);
    payee->setName(nameText);
    // Only the record loses its category for a transfer; the draft keeps its own, so switching
    // back to Expense still finds it.
    if (transcationClassType == Transfer)
        payee->setCategory(nullptr);
    else
        payee->setCategory(categories);
    payee->setTranType(tranTypeText(transcationClassType));
    payee->setTranCleared(isClear);
    // Taken once in the file: after a failed save the form holds no record
    // that the rollback took away, and the next Save adds the payee again.
    context.afterSave([this, payee] { payees = payee; });
    return SaveOutcome::saved(payee);
}

bool PayeeEditForm::forgetGoneLinks()
{
    if (!forgetGone(categories))
        return false;
    // The caption goes with the link, so the next validate() asks for a category unless the type
    // is a transfer or a new one has been filled in.
    CategoryLabel.clear();
    return true;
}
