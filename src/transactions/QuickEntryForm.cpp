/*
 * Holds a quick entry while it is being made: its type, accounts, category, payee and date, and an
 * amount that lives in the calculator. load() sets the defaults, the choice methods change the
 * fields, and the text methods derive what is shown from them. save() and handOver() both press
 * "=" first, so that amountToStore() reads a finished result. The device decides the order of the
 * accounts, the style of the date and when the category goes back to its default.
 */
#include "transactions/QuickEntryForm.h"

#include <QLocale>

#include "kit/Palette.h"
#include "model/Accounts.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "screens/GoneLinks.h"
#include "screens/Session.h"
#include "services/CalendarMath.h"
#include "services/CategoryTree.h"
#include "services/MediumDateStyle.h"
#include "services/TransactionSaver.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/Context.h"
#include "transactions/TransactionEditForm.h"
#include "transactions/EntryDraft.h"
#include "transactions/PayeeRecall.h"
#include "transactions/TransactionEntryCheck.h"

const QString QuickEntryForm::kSplitText = QStringLiteral("-Split-");

namespace {

QString nameOf(const Accounts* account) { return account ? account->accName() : QString(); }

const QString kEquals = QStringLiteral("=");

} // namespace

QuickEntryForm::QuickEntryForm(Session& session, Device device)
    : m_session(session)
    , m_device(device)
{
}

Context* QuickEntryForm::splitContext() const { return m_session.context; }

// The split's sum is the amount: digits typed before it are dropped, so the
// "=" before Save cannot put them in its place.
void QuickEntryForm::takeSplitAmount(Money total)
{
    // Clearing also sets bBegin, and that is what protects the total: a later "=" then only
    // records the operator and leaves currentNumber alone. A split of 25.50 is still 25.5 after
    // save() has pressed "=".
    calculator.calculate_clearAmount();
    calculator.showFoperator.clear();
    calculator.currentNumber = total.toAmount();
    calculator.display = total.decimalText();
}

// --- Loading

void QuickEntryForm::load()
{
    transcationClassType = Expense;
    accountFormPickType = AccountOfEntry;
    date = Clock::now();
    calculator.calculate_clearAmount();
    // calculate_clearAmount() leaves "C" here, as if its key had been pressed.
    calculator.showFoperator.clear();
    isClear = true;
    if (m_device == Device::Phone) {
        initAllSplitCategoryMemory();
        setselectedSplitCategoryMemory();
    }
    setDefaultAcc_Cate();
}

QList<Accounts*> QuickEntryForm::accountArray() const
{
    if (!m_session.context)
        return {};
    return m_device == Device::Phone ? m_session.context->fetch<Accounts>({}, sortBy(&Accounts::orderIndex))
                                     : m_session.context->fetch<Accounts>({}, sortBy(&Accounts::accName));
}

Accounts* QuickEntryForm::firstAccount(int index) const
{
    const QList<Accounts*> all = accountArray();
    if (all.isEmpty())
        return nullptr;
    // An index past the end falls back to the first account, so with a single account
    // firstAccount(1) and firstAccount(0) give the same one.
    return all.value(index, all.first());
}

// Fills only what is still null; an account or category already set is kept. On the tablet a split
// of two or more categories also leaves the category as it is, since the field shows kSplitText
// then.
void QuickEntryForm::setDefaultAcc_Cate()
{
    if (!accounts)
        accounts = firstAccount(0);
    if (m_device == Device::Phone || selectedSplitCount() < 2)
        setCategoryValue();
}

void QuickEntryForm::setCategoryValue()
{
    // The context is dereferenced here, so one must be set whenever no category is chosen yet.
    if (!categories)
        categories = CategoryTree::defaultCategory(*m_session.context);
}

// --- Field texts

QString QuickEntryForm::amountText() const
{
    // Uses the result "=" would give, without pressing it: after 5, "+" and 3 the field already
    // reads 8 while the calculator's currentNumber is still 5.
    const double pending = calculator.pendingResult();
    if (KeypadCalculator::isPastTheLimit(pending))
        return KeypadCalculator::kPastTheLimit;
    const Money amount = Money::fromAmount(pending);
    return m_session.zvnc ? m_session.zvnc->formatterString(amount) : amount.decimalText();
}

QString QuickEntryForm::dateText() const
{
    if (!date.isValid())
        return QString();
    return m_device == Device::Phone ? MediumDateStyle::rowDate(date)
                                     : QLocale().toString(date.date(), QLocale::LongFormat);
}

QString QuickEntryForm::accountTitleString() const
{
    return transcationClassType == Transfer ? QStringLiteral("From Account") : QStringLiteral("Account");
}

QString QuickEntryForm::categoryTitleString() const
{
    return transcationClassType == Transfer ? QStringLiteral("To Account") : QStringLiteral("Category");
}

QString QuickEntryForm::accountFieldText() const
{
    return nameOf(transcationClassType == Transfer ? fromAccounts : accounts);
}

QString QuickEntryForm::categoryFieldText() const
{
    // Transfer is tested first, so split lines kept from another type do not show in its "To
    // Account" field.
    if (transcationClassType == Transfer)
        return nameOf(toAccounts);
    if (selectedSplitCount() >= 2)
        return kSplitText;
    return categories ? categories->categoryName() : QString();
}

// --- Type

void QuickEntryForm::btnExpenseModuleAction()
{
    // The remainder brings the type after 2 back to 0.
    setTransactionType((transcationClassType + 1) % 3);
}

void QuickEntryForm::setTransactionType(int type)
{
    if (type < Expense || type > Transfer)
        return;
    transcationClassType = type;
    if (type == Transfer)
        fillTransferAccounts();
    // On the tablet each call drops the chosen category for the default one, even when the type
    // stays the same; the phone keeps the choice.
    if (m_device == Device::Tablet) {
        categories = nullptr;
        setCategoryValue();
    }
}

// With accounts A and B in that order, the transfer starts as from B to A. With only one account
// both ends are the same, which validate() passes on as sameAccounts.
void QuickEntryForm::fillTransferAccounts()
{
    if (!toAccounts)
        toAccounts = firstAccount(0);
    if (!fromAccounts)
        fromAccounts = firstAccount(1);
}

// --- Account wheel

int QuickEntryForm::beginAccountChoice(AccountSlot slot)
{
    accountFormPickType = slot;
    // The wheel works on this copy of the list, so a row given to chooseAccountRow() means the
    // same account for as long as the wheel is open.
    m_wheelAccounts = accountArray();
    if (m_wheelAccounts.isEmpty())
        return -1;
    // A reference to the member itself, so the assignment below fills the field and not a local
    // copy.
    Accounts*& chosen = slot == FromAccount ? fromAccounts : slot == ToAccount ? toAccounts : accounts;
    // indexOf() gives -1 for a null account or one no longer listed. Row 0 is taken then, and the
    // field holds that account at once, before the wheel is turned.
    int row = int(m_wheelAccounts.indexOf(chosen));
    if (row < 0)
        row = 0;
    chosen = m_wheelAccounts.at(row);
    return row;
}

void QuickEntryForm::chooseAccountRow(int row)
{
    // value() gives null for a row outside the list, which leaves the choice unchanged.
    Accounts* account = m_wheelAccounts.value(row);
    if (!account)
        return;
    switch (accountFormPickType) {
    case FromAccount: fromAccounts = account; break;
    case ToAccount: toAccounts = account; break;
    default: accounts = account; break;
    }
}

// --- Payee type-ahead

bool QuickEntryForm::payeeTextEditChange(const QString& text)
{
    payeeText = text;
    // isSelectPayee suppresses one search: takePayeeRow() sets it, so that the next text change
    // counts as the choice and not as typing. It is reset below on every call. Without a search
    // payeesArray keeps its earlier rows.
    const bool search = !text.isEmpty() && !isSelectPayee;
    if (search)
        getPayeeSearchDataSource();
    isSelectPayee = false;
    return search && !payeesArray.isEmpty();
}

void QuickEntryForm::getPayeeSearchDataSource()
{
    payeesArray.clear();
    if (!m_session.context)
        return;
    // An empty prefix would match every payee, which is why payeeTextEditChange() searches only
    // when there is text.
    const QString prefix = payeeText;
    payeesArray = m_session.context->fetch<Payee>(
        [&prefix](const Payee* p) { return p->name().startsWith(prefix, Qt::CaseInsensitive); },
        sortBy(&Payee::name, false));
}

QuickEntryForm::PayeeRow QuickEntryForm::payeeRow(int row) const
{
    const Payee* payee = payeesArray.value(row);
    if (!payee)
        return {};
    const QString kind = payee->tranType();
    const bool expense = kind == QLatin1String("expense");
    const bool income = kind == QLatin1String("income");
    const Money remembered = Money::fromAmount(payee->tranAmount());
    // An expense is shown negative: a remembered 12.50 appears as -12.50, while the same income
    // stays 12.50.
    const Money shown = expense ? -remembered : remembered;
    PayeeRow texts;
    texts.payee = payee->name();
    texts.memo = payee->memo();
    // A payee whose type is neither expense nor income shows "N/A" even if it has a category; "Not
    // Sure" is for an expense or income without one.
    texts.category = !expense && !income  ? QStringLiteral("N/A")
                     : payee->category() ? payee->category()->categoryName()
                                         : QStringLiteral("Not Sure");
    texts.amount = m_session.zvnc ? m_session.zvnc->formatterString(shown) : shown.decimalText();
    texts.amountColour = expense ? Palette::expenseDeep : income ? Palette::incomeDeep : Palette::rowText;
    return texts;
}

void QuickEntryForm::takePayeeRow(int row)
{
    Payee* payee = payeesArray.value(row);
    if (!payee)
        return;
    // Set before the payee's values are filled in, so it already holds if the new name comes back
    // as a text change.
    isSelectPayee = true;
    payees = payee;
    setControlValueByPayee();
}

void QuickEntryForm::setControlValueByPayee()
{
    const Setting* settings = m_session.settings;
    if (!payees || !settings)
        return;
    // The struct is bound to the form's own members, so fillFrom() writes them directly.
    PayeeRecall{payeeText, categories, noteText, isClear}.fillFrom(*payees, *settings);
    if (PayeeRecall::fillsAmount(*settings, hasAmountEntered()))
        setCurrentNumber(payees->tranAmount());
    // Expense and income are assigned directly, because on the tablet setTransactionType() would
    // throw away the category just filled in. A transfer goes through it to get its two accounts.
    if (settings->payeeTranType()) {
        const QString kind = payees->tranType();
        if (kind == QLatin1String("expense"))
            transcationClassType = Expense;
        else if (kind == QLatin1String("income"))
            transcationClassType = Income;
        else if (kind == QLatin1String("transfer"))
            setTransactionType(Transfer);
    }
}

// An amount counts as entered once the keypad holds a result or shows digits
// typed towards one, committed or not.
bool QuickEntryForm::hasAmountEntered() const
{
    // A 7 typed with no operator yet counts through the display. "nan" and kPastTheLimit read as 0
    // there, so they do not count by themselves.
    return currentNumber() != 0 || KeypadCalculator::leadingNumber(calculator.display) != 0;
}

// --- Checks and save

Money QuickEntryForm::amountToStore() const
{
    const double amount = currentNumber();
    // The limit is tested before the conversion, and a zero or negative result gives a default
    // Money too; validate() tells the too large case apart through amountTooLarge.
    if (KeypadCalculator::isPastTheLimit(amount) || amount <= 0)
        return Money();
    return Money::fromAmount(amount);
}

// Judges the committed number, so "=" has to be pressed beforehand for digits still being typed to
// count.
QString QuickEntryForm::validate() const
{
    // The two fields show the accounts of a transfer.
    return TransactionEntryCheck{.transfer = transcationClassType == Transfer,
                                 .hasAmount = amountToStore().isPositive(),
                                 .amountTooLarge = KeypadCalculator::isPastTheLimit(currentNumber()),
                                 .account = accountFieldText(),
                                 .fromAccount = accountFieldText(),
                                 .toAccount = categoryFieldText(),
                                 .sameAccounts = fromAccounts == toAccounts,
                                 .category = categoryFieldText()}
        .problem();
}

SaveOutcome QuickEntryForm::save()
{
    // Commits the digits still being typed, so 5 + 3 is stored as 8. Pressing "=" again afterwards
    // changes nothing, as bBegin is set by then.
    calculator.inputDoubleOperator(kEquals);
    TransactionDraft draft = entryDraft(*this);
    draft.payeeName = payeeText;
    draft.notes = noteText;
    draft.amount = amountToStore();
    draft.date = date;
    draft.recurringType = TransactionSaver::noRecurring();

    const SavedTransaction saved = saveEntry(m_session, draft);
    if (!saved.transaction)
        return SaveOutcome::failed();
    // Taken once stored: after a failed save the form holds no record that
    // the rollback took away.
    m_session.context->afterSave([this, saved] {
        // Written through the form's pointer, so the form has to live until the save is over.
        transaction = saved.transaction;
        payees = saved.payee;
    });
    return SaveOutcome::saved(saved.transaction);
}

// --- "More"

void QuickEntryForm::handOver(TransactionEditForm& editor)
{
    calculator.inputDoubleOperator(kEquals);
    editor.typeOftodo = TransactionEditForm::kQuickAdd;
    // Only the accounts the type uses are handed over; the editor's others are left as they are.
    if (transcationClassType == Transfer) {
        editor.fromAccounts = fromAccounts;
        editor.toAccounts = toAccounts;
    } else {
        editor.accounts = accounts;
    }
    editor.transcationClassType = transcationClassType;
    editor.isRule = false;
    editor.isClear = isClear;
    editor.isShow = true;
    // Only the day is taken from the entry's date, not its time.
    editor.bgdate = CalendarMath::nowOn(date.date());
    editor.noteString = noteText;
    editor.categories = categories;
    editor.payeeString = payeeText;
    editor.payees = payees;
    if (!payees && !payeeText.isEmpty()) {
        // A typed name hands over the stored payee of that name only when it
        // remembers the chosen category.
        const QList<Payee*> named = m_session.context->fetch<Payee>(
            [this](const Payee* p) { return p->name() == payeeText && p->category() == categories; },
            sortBy(&Payee::name));
        // Here the name must match exactly, letter case included, unlike in the type-ahead.
        // Without a match the editor gets the typed text and no payee.
        editor.payees = named.isEmpty() ? nullptr : named.first();
    }
    editor.amountNum = amountToStore();
}

bool QuickEntryForm::forgetGoneLinks()
{
    // Not short-circuited: every gone link goes, split lines among them.
    const bool forgotSplitLines = forgetGoneSplitCategories();
    const bool forgotLinks = forgetGone(accounts, fromAccounts, toAccounts, categories);
    const bool forgotPayee = forgetGonePayee(payees, payeeText);
    return forgotLinks || forgotPayee || forgotSplitLines;
}
