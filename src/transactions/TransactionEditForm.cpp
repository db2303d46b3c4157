/*
 * Holds the values of one transaction entry and carries them from a stored record or an opener's
 * presets to the screen and back into a draft for saving. setTransactionToEdit() links a record
 * and fill() then completes the fields for the mode. From there rows() and the text methods derive
 * what is shown, while pickers and payee recall change the fields. validate() looks at those same
 * texts before save() builds the draft. The count of selected split lines cuts across all this:
 * from two on, the entry is a split, with no single category shown and no recurring row.
 */
#include "transactions/TransactionEditForm.h"

#include <QLocale>

#include "model/Accounts.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "screens/GoneLinks.h"
#include "screens/Session.h"
#include "services/CategoryTree.h"
#include "services/MediumDateStyle.h"
#include "services/TransactionSaver.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/Context.h"
#include "transactions/EntryDraft.h"
#include "transactions/PayeeRecall.h"
#include "transactions/TransactionEntryCheck.h"

const QString TransactionEditForm::kAccountRow = QStringLiteral("Account");
const QString TransactionEditForm::kFromAccountRow = QStringLiteral("FromAccount");
const QString TransactionEditForm::kToAccountRow = QStringLiteral("ToAccount");
const QString TransactionEditForm::kDateRow = QStringLiteral("Date");
const QString TransactionEditForm::kPayeeRow = QStringLiteral("Payee");
const QString TransactionEditForm::kNoteRow = QStringLiteral("Note");
const QString TransactionEditForm::kCategoryRow = QStringLiteral("Category");
const QString TransactionEditForm::kAmountRow = QStringLiteral("Amount");
const QString TransactionEditForm::kTypeRow = QStringLiteral("Type");
const QString TransactionEditForm::kImageRow = QStringLiteral("Image");
const QString TransactionEditForm::kRecurringRow = QStringLiteral("Recurring");
const QString TransactionEditForm::kClearRow = QStringLiteral("Clear");

const QString TransactionEditForm::kAdd = QStringLiteral("ADD");
const QString TransactionEditForm::kEdit = QStringLiteral("EDIT");
const QString TransactionEditForm::kQuickAdd = QStringLiteral("QUICKADD");
const QString TransactionEditForm::kIpadEdit = QStringLiteral("IPAD_EDIT");
const QString TransactionEditForm::kIpadSearchEdit = QStringLiteral("IPAD_SEARCH_EDIT");
// These three are display texts. kNotSure and kNone stand in for an unset category or payee, and
// validate() receives the category in this form rather than as a pointer.
const QString TransactionEditForm::kSplitText = QStringLiteral("- Split -");
const QString TransactionEditForm::kNotSure = QStringLiteral("Not Sure");
const QString TransactionEditForm::kNone = QStringLiteral("None");

namespace {

QString nameOf(const Accounts* account) { return account ? account->accName() : QString(); }

} // namespace

// Built on the first call and shared afterwards. The first entry comes from TransactionSaver, so
// the "no recurrence" choice is the same string that hasRecurrence() compares with.
const QStringList& TransactionEditForm::cycleTypeArray()
{
    static const QStringList names = {
        TransactionSaver::noRecurring(), QStringLiteral("Daily"), QStringLiteral("Weekly"),
        QStringLiteral("Every 2 Weeks"), QStringLiteral("Every 3 Weeks"), QStringLiteral("Every 4 Weeks"),
        QStringLiteral("Semimonthly"), QStringLiteral("Monthly"), QStringLiteral("Every 2 Months"),
        QStringLiteral("Every 3 Months"), QStringLiteral("Every 4 Months"), QStringLiteral("Every 5 Months"),
        QStringLiteral("Every 6 Months"), QStringLiteral("Every Year"),
    };
    return names;
}

TransactionEditForm::TransactionEditForm(Session& session, Device device)
    : recurringType(TransactionSaver::noRecurring())
    , m_session(session)
    , m_device(device)
{
}

// Needs a non-null record, and only links it: amount, date and notes are read later by fill(), so
// the mode and record must be set before that.
void TransactionEditForm::setTransactionToEdit(Transaction* t, const QString& mode)
{
    // A split's part opens as its whole split: edited alone, its amount and
    // category would drift from its parent's, which the accounts count.
    if (Transaction* parent = t->parTransaction())
        t = parent;
    typeOftodo = mode;
    transaction = t;
    // Any kind other than "expense" or "income", an empty one included, is treated as a transfer.
    const QString kind = t->transactionType();
    transcationClassType = kind == QLatin1String("expense") ? Expense
                           : kind == QLatin1String("income") ? Income
                                                              : Transfer;
    if (transcationClassType == Transfer) {
        fromAccounts = t->expenseAccount();
        toAccounts = t->incomeAccount();
    } else {
        accounts = transcationClassType == Expense ? t->expenseAccount() : t->incomeAccount();
    }
    categories = t->category();
    payees = t->payee();
    // Remembers whether the record recurred when opened. In the edit modes rows() offers the
    // recurring row only then, so a plain transaction can't be turned into a recurring one here.
    isRule = !t->recurringType().isEmpty() && t->recurringType() != TransactionSaver::noRecurring();
    isShow = true;
    categoryCellEdit = true;
}

bool TransactionEditForm::isEditMode() const
{
    return typeOftodo == kEdit || typeOftodo == kIpadEdit || typeOftodo == kIpadSearchEdit;
}

QString TransactionEditForm::title() const
{
    return isEditMode() ? QStringLiteral("Edit Transaction") : QStringLiteral("Add Transaction");
}

// --- Filling

void TransactionEditForm::fill()
{
    thisTransisBeenDelete = false;
    // An edit mode without a record falls through to the last branch and starts as a new expense
    // dated now. Quick entry resets only the recurrence here, so the type, date and cleared state
    // its opener set survive.
    if (isEditMode() && transaction) {
        fillFromTransaction();
    } else if (typeOftodo == kQuickAdd) {
        recurringType = TransactionSaver::noRecurring();
    } else {
        transcationClassType = Expense;
        bgdate = Clock::now();
        isClear = true;
    }
    // A tablet entry with no account starts on the first one by name. This covers transfers too,
    // so the single-account slot is already filled if the type is switched later.
    if (m_device == Device::Tablet && !accounts)
        ensureAccountIn(AccountOfEntry);
    // Order matters: the lock and the default category both depend on selectedSplitCount(), so the
    // split memory is set up before them.
    initAllSplitCategoryMemory();
    setselectedSplitCategoryMemory();
    updateLock();
    fillDefaultCategory();
}

void TransactionEditForm::fillFromTransaction()
{
    const Transaction* t = transaction;
    isClear = t->isClear();
    amountNum = Money::fromAmount(t->amount());
    if (transcationClassType == Transfer) {
        fromAccounts = t->expenseAccount();
        // A record without an account or category leaves the form's present value in place,
        // whereas a transfer's two accounts are taken over even when null.
        toAccounts = t->incomeAccount();
    } else if (Accounts* own = transcationClassType == Expense ? t->expenseAccount() : t->incomeAccount()) {
        accounts = own;
    }
    if (t->category())
        categories = t->category();
    recurringType = t->recurringType().isEmpty() ? TransactionSaver::noRecurring() : t->recurringType();
    if (!t->photoName().isEmpty())
        photosName = t->photoName();
    bgdate = t->dateTime();
    noteString = t->notes();
    payees = t->payee();
    payeeString = payees ? payees->name() : QString();
}

// Gives a category only when none is set and the entry is not a split, whether by stored parts or
// by two selected lines. One selected line still gets the default.
void TransactionEditForm::fillDefaultCategory()
{
    if (!categories && !hasSplitParts() && selectedSplitCount() < 2)
        categories = CategoryTree::defaultCategory(*m_session.context);
}

bool TransactionEditForm::hasSplitParts() const { return splitPartCount() > 0; }

// A deleted record counts as having no parts, so its children are not read while the form still
// points to it.
int TransactionEditForm::splitPartCount() const
{
    return transaction && !transaction->isDeleted() ? int(transaction->childTransactions().size()) : 0;
}

// --- Rows

QStringList TransactionEditForm::rows() const
{
    if (!isShow)
        return {};
    // A transfer swaps the one account row for two and drops the category row. Since expense and
    // income share a layout, only a move to or from Transfer changes the list.
    const bool transfer = transcationClassType == Transfer;
    QStringList list;
    if (transfer)
        list << kFromAccountRow << kToAccountRow;
    else
        list << kAccountRow;
    list << kDateRow << kPayeeRow << kNoteRow;
    if (!transfer)
        list << kCategoryRow;
    list << kAmountRow << kTypeRow << kImageRow;
    // New entries and records that already recur get this row, unless two or more split lines are
    // selected: adding with one line shows it, with two hides it.
    if ((!isEditMode() || isRule) && selectedSplitCount() < 2)
        list << kRecurringRow;
    list << kClearRow;
    return list;
}

QString TransactionEditForm::accountText() const { return nameOf(accounts); }
QString TransactionEditForm::fromAccountText() const { return nameOf(fromAccounts); }
QString TransactionEditForm::toAccountText() const { return nameOf(toAccounts); }

bool TransactionEditForm::hasRecurrence() const
{
    return !recurringType.isEmpty() && recurringType != TransactionSaver::noRecurring();
}

QString TransactionEditForm::dateCaption() const
{
    return hasRecurrence() ? QStringLiteral("Start Date") : QStringLiteral("Date");
}

QString TransactionEditForm::mediumDate(const QDateTime& date)
{
    return MediumDateStyle::format(date);
}

QString TransactionEditForm::dateText() const { return mediumDate(bgdate); }

// The linked payee's name wins over typed text, and "None" is returned when there is neither, so
// an entry without a payee still yields text.
QString TransactionEditForm::payeeText() const
{
    if (payees)
        return payees->name();
    return payeeString.isEmpty() ? kNone : payeeString;
}

QString TransactionEditForm::categoryText() const
{
    if (selectedSplitCount() >= 2)
        return kSplitText;
    return categories ? categories->categoryName() : kNotSure;
}

QString TransactionEditForm::amountText() const
{
    return m_session.zvnc ? m_session.zvnc->formatterString(amountNum) : amountNum.decimalText();
}

QString TransactionEditForm::amountEditingText() const
{
    // A zero amount opens as an empty field on the tablet, so typing starts afresh; the phone
    // shows the zero as decimal text.
    if (m_device == Device::Tablet && amountNum.isZero())
        return QString();
    return amountNum.decimalText();
}

// --- Wheels

QList<Accounts*> TransactionEditForm::accountArray() const
{
    if (!m_session.context)
        return {};
    return m_session.context->fetch<Accounts>({}, sortBy(&Accounts::accName));
}

// Keeps the order of accountArray(), so a wheel's row index picks the matching account from that
// list as long as the accounts have not changed in between.
QStringList TransactionEditForm::accountNames() const
{
    QStringList names;
    for (const Accounts* account : accountArray())
        names << account->accName();
    return names;
}

Accounts* TransactionEditForm::accountIn(AccountSlot slot) const
{
    switch (slot) {
    case FromAccount: return fromAccounts;
    case ToAccount: return toAccounts;
    default: return accounts;
    }
}

void TransactionEditForm::setAccountIn(AccountSlot slot, Accounts* account)
{
    switch (slot) {
    case FromAccount: fromAccounts = account; break;
    case ToAccount: toAccounts = account; break;
    default: accounts = account; break;
    }
}

// Leaves a filled slot alone, and the slot stays null when there are no accounts.
void TransactionEditForm::ensureAccountIn(AccountSlot slot)
{
    if (accountIn(slot))
        return;
    const QList<Accounts*> all = accountArray();
    if (!all.isEmpty())
        setAccountIn(slot, all.first());
}

// --- Type

bool TransactionEditForm::setTransactionType(int type)
{
    // The range test relies on Expense being the lowest type value and Transfer the highest. An
    // unchanged or unknown type returns false, as does a change that keeps the layout.
    if (type == transcationClassType || type < Expense || type > Transfer)
        return false;
    // Must be worked out before the type is overwritten. Expense to Income gives false, Income to
    // Transfer gives true.
    const bool rowsChange = (type == Transfer) != (transcationClassType == Transfer);
    transcationClassType = type;
    if (m_device == Device::Tablet) {
        // The tablet drops the old type's category. For a split it then stays null, because
        // fillDefaultCategory() declines to set one.
        categories = nullptr;
        fillDefaultCategory();
    }
    return rowsChange;
}

// --- Split memory

Context* TransactionEditForm::splitContext() const { return m_session.context; }

// Finds the stored part behind a split line by category; if two parts share one, the first met is
// returned. With a single stored part the phone can match it, but the tablet gets null.
Transaction* TransactionEditForm::getTransactionByCategory(const CategorySelect& line) const
{
    const int parts = splitPartCount();
    if (parts == 0 || (m_device == Device::Tablet && parts < 2))
        return nullptr;
    for (Transaction* part : transaction->childTransactions())
        if (part->category() == line.category)
            return part;
    return nullptr;
}

void TransactionEditForm::updateLock()
{
    // The devices differ at exactly one selected line: the phone locks, the tablet does not.
    isNeedLock = m_device == Device::Tablet ? selectedSplitCount() > 1 : selectedSplitCount() > 0;
}

// --- Payee memory

bool TransactionEditForm::setControlValueByPayee()
{
    const Setting* settings = m_session.settings;
    if (!payees || !settings)
        return false;
    PayeeRecall{payeeString, categories, noteString, isClear}.fillFrom(*payees, *settings);
    if (PayeeRecall::fillsAmount(*settings, !amountNum.isZero()))
        amountNum = Money::fromAmount(payees->tranAmount());
    if (settings->payeeTranType()) {
        const QString kind = payees->tranType();
        // A remembered kind that is neither income nor expense becomes -1 and leaves the type as
        // it is, so a payee can't turn the entry into a transfer.
        const int type = kind == QLatin1String("income") ? Income : kind == QLatin1String("expense") ? Expense : -1;
        if (type != -1 && type != transcationClassType) {
            // The new type is Expense or Income here, so the rows change only if the entry was a
            // transfer. Setting the field directly avoids the tablet's category reset in
            // setTransactionType(), which would undo a recalled category.
            const bool rowsChange = transcationClassType == Transfer;
            transcationClassType = type;
            return rowsChange;
        }
    }
    return false;
}

// --- Validation and save

QString TransactionEditForm::validate() const
{
    // An empty result means the form may be saved. Zero and negative amounts both count as
    // missing, an unset account arrives as an empty name, and two unset transfer accounts compare
    // as the same.
    const QString problem = TransactionEntryCheck{.transfer = transcationClassType == Transfer,
                                                  .hasAmount = amountNum.isPositive(),
                                                  .account = accountText(),
                                                  .fromAccount = fromAccountText(),
                                                  .toAccount = toAccountText(),
                                                  .sameAccounts = fromAccounts == toAccounts,
                                                  .category = categoryText()}
                                .problem();
    if (!problem.isEmpty())
        return problem;
    if (payeeText().isEmpty())
        return QStringLiteral("Payee is required.");
    return QString();
}

SaveOutcome TransactionEditForm::save()
{
    TransactionDraft draft = entryDraft(*this);
    draft.transaction = transaction;
    draft.payeeName = payeeString;
    draft.notes = noteString;
    draft.amount = amountNum;
    draft.date = bgdate;
    draft.recurringType = recurringType;
    draft.photoName = photosName;

    const SavedTransaction saved = saveEntry(m_session, draft);
    if (!saved.transaction)
        return SaveOutcome::failed();
    // Taken once stored: after a failed save the form holds no record that
    // the rollback took away.
    m_session.context->afterSave([this, saved] {
        // Runs after save() has built its result, or as part of the context's save, so the form
        // must still exist then. Keeping the stored record means a second save() passes it on in
        // its draft.
        transaction = saved.transaction;
        thisTransisBeenDelete = false;
        payees = saved.payee;
        if (payees)
            payeeString = payees->name();
        // isRule is derived from recurringType through hasRecurrence(), so the saved recurrence
        // has to be taken first.
        recurringType = saved.recurringType;
        isRule = hasRecurrence();
        bgdate = transaction->dateTime();
    });
    return SaveOutcome::saved(saved.transaction);
}

bool TransactionEditForm::forgetGoneLinks()
{
    // Not short-circuited: every gone link goes, split lines among them.
    const bool forgotSplitLines = forgetGoneSplitCategories();
    const bool forgotLinks = forgetGone(accounts, fromAccounts, toAccounts, categories);
    // The payee's text is handed over with the link, because payeeText() falls back to payeeString
    // once payees is null.
    const bool forgotPayee = forgetGonePayee(payees, payeeString);
    return forgotLinks || forgotPayee || forgotSplitLines;
}
