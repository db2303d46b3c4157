/*
 * Holds a bill draft from opening to saving. An opener sets the mode, kind and dates, fill()
 * brings in the record's values or the defaults, and later choices are written straight into the
 * public members, which rows(), valueText() and validate() read afresh. A save packs them with
 * values() and hands them to BillSeriesEdits with the occurrence's original due date, kept apart
 * from the edited one. For a changed occurrence of a repeating record save() stops before writing,
 * and editOccurrences() finishes once the user has answered.
 */
#include "bills/BillEditForm.h"

#include <QHash>

#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "screens/GoneLinks.h"
#include "screens/Session.h"
#include "screens/common/WheelPickerRules.h"
#include "services/CategoryTree.h"
#include "services/DateRanges.h"
#include "services/NameRule.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/Context.h"

// The tags are keys, and caption() holds the words shown for them. Their spelling doesn't matter
// here as long as each differs from the rest.
const QString BillEditForm::kAccountRow = QStringLiteral("Account");
const QString BillEditForm::kFromAccountRow = QStringLiteral("FAccount");
const QString BillEditForm::kToAccountRow = QStringLiteral("TAcccount");
const QString BillEditForm::kNameRow = QStringLiteral("Name");
const QString BillEditForm::kAmountRow = QStringLiteral("Amount");
const QString BillEditForm::kPayeeRow = QStringLiteral("Payee");
const QString BillEditForm::kCategoryRow = QStringLiteral("Category");
const QString BillEditForm::kStartDateRow = QStringLiteral("StartDate");
const QString BillEditForm::kEndDateRow = QStringLiteral("EndDate");
const QString BillEditForm::kCycleRow = QStringLiteral("Cycle");
const QString BillEditForm::kRemindRow = QStringLiteral("Remind");
const QString BillEditForm::kNotesRow = QStringLiteral("Notes");
const QString BillEditForm::kAdd = QStringLiteral("ADD");
const QString BillEditForm::kEdit = QStringLiteral("EDIT");
const QString BillEditForm::kIpadAdd = QStringLiteral("IPAD_ADD");
const QString BillEditForm::kIpadEdit = QStringLiteral("IPAD_EDIT");
// Both shown and stored: isRepeating() and save() compare cycles with this text. With other
// wording here, records already saved as "Only Once" would count as repeating.
const QString BillEditForm::kOnlyOnce = QStringLiteral("Only Once");
const QString BillEditForm::kNoEndDate = QStringLiteral("No End Date");
const QString BillEditForm::kNone = QStringLiteral("None");
const QString BillEditForm::kNotSure = QStringLiteral("Not Sure");

namespace {

int kindOfType(const QString& billType)
{
    if (billType == QLatin1String("income"))
        return BillEditForm::IncomeReminder;
    if (billType == QLatin1String("transfer"))
        return BillEditForm::Transfer;
    // "expense", which billType() writes for a bill, ends here, and so does an empty or unknown
    // type.
    return BillEditForm::Bill;
}

QString nameOf(const Accounts* account)
{
    return account ? account->accName() : QString();
}

} // namespace

BillEditForm::BillEditForm(Session& session, Device device)
    : typeOftodo(device == Device::Phone ? kAdd : kIpadAdd)
    , cycleText(kOnlyOnce)
    , remindText(QStringLiteral("No Reminder"))
    , m_session(session)
    , m_device(device)
{
}

void BillEditForm::setOccurrenceToEdit(BillRule* record, const QDateTime& dueDate, const QString& mode)
{
    typeOftodo = mode;
    billRule = record;
    // The due date is kept twice: realBillDueDate stays on the occurrence that was opened, while
    // starttime takes the user's new date. shouleSaveWhenEidt() compares the two to see whether
    // the date was moved.
    realBillDueDate = dueDate;
    starttime = dueDate;
    btnIndex = kindOfType(record->billType());
    accounts = record->fromAccount();
}

void BillEditForm::setNewBill(int kind, const QString& mode)
{
    typeOftodo = mode;
    btnIndex = kind;
    starttime = Clock::now();
    // The phone's opener ends a new bill on its start, as "Only Once" does;
    // the tablet's leaves it without an end.
    endtime = m_device == Device::Phone ? starttime : QDateTime();
}

bool BillEditForm::isEditMode() const
{
    return typeOftodo == kEdit || typeOftodo == kIpadEdit;
}

int BillEditForm::kind() const
{
    return btnIndex;
}

QString BillEditForm::title() const
{
    if (isEditMode())
        return kind() == IncomeReminder ? QStringLiteral("Edit Income Reminder") : QStringLiteral("Edit Bill");
    return kind() == Bill ? QStringLiteral("New Bill") : QStringLiteral("New Income Reminder");
}

void BillEditForm::fill()
{
    isDelete = false;
    thisBillisBeenDelete = false;
    // An edit mode without a record takes the new-bill path, as in save(), so the null pointer
    // isn't read.
    if (!isEditMode() || !billRule) {
        if (!starttime.isValid())
            starttime = Clock::now();
        fillDefaultCategory();
        return;
    }
    const BillRule* r = billRule;
    categories = r->category();
    payee = r->payees();
    amountNum = Money::fromAmount(r->amountDue());
    nameText = r->name();
    cycleText = r->cycle();
    remindText = r->remind();
    notesText = r->notes();
    endtime = r->endDate();
    if (isRepeating())
        m_seriesEnd = endtime;
    if (kind() == Transfer) {
        fromaccounts = r->fromAccount();
        toaccounts = r->toAccount();
    } else {
        // The account is read where the save writes it, so an unchanged save
        // keeps it.
        accounts = kind() == IncomeReminder ? r->fromAccount() : r->toAccount();
    }
}

void BillEditForm::fillDefaultCategory()
{
    // A live choice stays; a deleted category is replaced just like a missing one. save() calls
    // this again for a new bill, because the category can be deleted while the draft is open.
    if (!categories || categories->isDeleted())
        categories = CategoryTree::defaultCategory(*m_session.context);
}

// --- Rows

QStringList BillEditForm::rows() const
{
    QStringList tags;
    if (kind() == Transfer)
        tags = {kFromAccountRow, kToAccountRow, kAmountRow, kPayeeRow, kStartDateRow, kCycleRow};
    else if (kind() == IncomeReminder)
        tags = {kNameRow, kAccountRow, kAmountRow, kPayeeRow, kCategoryRow, kStartDateRow, kCycleRow};
    else
        tags = {kNameRow, kAmountRow, kPayeeRow, kCategoryRow, kStartDateRow, kCycleRow};
    // A monthly expense shows nine rows, and the same bill set to "Only Once" shows eight. The
    // list has to be asked for again after the kind or the cycle changes.
    if (isRepeating())
        tags << kEndDateRow;
    tags << kRemindRow << kNotesRow;
    return tags;
}

QString BillEditForm::caption(const QString& tag) const
{
    static const QHash<QString, QString> captions = {
        {kAccountRow, QStringLiteral("Account")},   {kFromAccountRow, QStringLiteral("From Account")},
        {kToAccountRow, QStringLiteral("To Account")}, {kNameRow, QStringLiteral("Name")},
        {kAmountRow, QStringLiteral("Amount")},     {kPayeeRow, QStringLiteral("Payee")},
        {kCategoryRow, QStringLiteral("Category")}, {kStartDateRow, QStringLiteral("Due Date")},
        {kEndDateRow, QStringLiteral("End Date")},  {kCycleRow, QStringLiteral("Repeat")},
        {kRemindRow, QStringLiteral("Reminder")},   {kNotesRow, QStringLiteral("Notes")},
    };
    return captions.value(tag, tag);
}

QString BillEditForm::valueText(const QString& tag) const
{
    if (tag == kAccountRow)
        return nameOf(accounts);
    if (tag == kFromAccountRow)
        return nameOf(fromaccounts);
    if (tag == kToAccountRow)
        return nameOf(toaccounts);
    if (tag == kNameRow)
        return nameText;
    if (tag == kAmountRow)
        return amountText();
    if (tag == kPayeeRow)
        return payee ? payee->name() : kNone;
    if (tag == kCategoryRow)
        return categories ? categories->categoryName() : kNotSure;
    if (tag == kStartDateRow)
        return WheelPickerRules::dateText(starttime);
    if (tag == kEndDateRow)
        return endtime.isValid() ? WheelPickerRules::dateText(endtime) : kNoEndDate;
    if (tag == kCycleRow)
        return cycleText;
    if (tag == kRemindRow)
        return remindText;
    if (tag == kNotesRow)
        return notesText;
    return QString();
}

void BillEditForm::chooseEnd(const QDateTime& end)
{
    endtime = end;
    // Under "Only Once" just endtime changes, so an end set meanwhile doesn't overwrite the one
    // kept for the series.
    if (isRepeating())
        m_seriesEnd = end;
}

QString BillEditForm::amountText() const
{
    return m_session.zvnc ? m_session.zvnc->formatterString(amountNum) : amountNum.decimalText();
}

QString BillEditForm::amountEditingText() const
{
    return amountNum.isZero() ? QString() : amountNum.decimalText();
}

// --- Validation and save

QString BillEditForm::validate() const
{
    // The first failure wins, so the order of the checks decides which alert shows. A bill may be
    // saved without an account, an income reminder may not, and a transfer isn't asked for a name.
    if (kind() != Transfer) {
        const bool unchanged = billRule && !billRule->isDeleted() && billRule->name() == nameText;
        if (const QString problem = NameRule::problem(nameText, QStringLiteral("Name is required."), unchanged);
            !problem.isEmpty())
            return problem;
        if (!amountNum.isPositive())
            return QStringLiteral("Amount is required.");
        if (kind() == IncomeReminder && !accounts)
            return QStringLiteral("Account is required.");
        return datesProblem();
    }
    if (!fromaccounts)
        return QStringLiteral("From Account is required.");
    if (!toaccounts)
        return QStringLiteral("To Account is required.");
    // Two separate account records with the same name are refused as well, since the rows would
    // show them alike.
    if (fromaccounts == toaccounts || fromaccounts->accName() == toaccounts->accName())
        return QStringLiteral("From Account and To Account must be different");
    // The number, not the field's text: "$0.00" is no amount either.
    if (!amountNum.isPositive())
        return QStringLiteral("Amount is required.");
    return datesProblem();
}

// The same day passes: due 10 March with an end on 10 March is fine, due 11 March with that end is
// a problem. A one-off bill isn't checked, whatever endtime holds.
QString BillEditForm::datesProblem() const
{
    // A series whose first due date lies after its end would list nothing:
    // the bill would vanish without a word. The user picks which to change.
    if (isRepeating() && endtime.isValid() && DateRanges::compareDays(starttime, endtime) > 0)
        return QStringLiteral("The due date is after the end date. Choose an earlier due date or a later end date.");
    return QString();
}

bool BillEditForm::shouleSaveWhenEidt() const
{
    // This test must come first, as the comparisons below read through the record.
    if (!isEditMode() || recordIsGone())
        return true;
    const BillRule* r = billRule;
    // Absent texts read as empty, so a bill without notes is unchanged too.
    return categories != r->category() || payee != r->payees() || nameText != r->name()
           || amountNum != Money::fromAmount(r->amountDue()) || remindText != r->remind() || notesText != r->notes()
           || cycleText != r->cycle() || DateRanges::compareDays(starttime, realBillDueDate) != 0
           || DateRanges::compareDays(endtime, r->endDate()) != 0;
}

SaveOutcome BillEditForm::save()
{
    if (!isEditMode() || !billRule) {
        fillDefaultCategory();
        BillRule* inserted = BillSeriesEdits::insertBill(*m_session.context, billType(), values());
        // Taken once in the file: after a failed save the next Save adds it again.
        m_session.context->afterSave([this, inserted, start = starttime] {
            // inserted and start are copies taken at the time of the save, so a later change to
            // starttime doesn't reach realBillDueDate. The callback writes into this form, which
            // therefore has to live until the save is over.
            billRule = inserted;
            realBillDueDate = start;
            thisBillisBeenDelete = false;
        });
        return SaveOutcome::saved(inserted);
    }
    // The record's stored cycle decides whether to ask, not the form's: a monthly bill switched to
    // "Only Once" still waits for an answer. A one-off record given a repeating cycle goes to
    // editBillForCycle(), unless isRule() holds for it. An unchanged form goes to editBill()
    // without a question.
    if (!shouleSaveWhenEidt())
        edits().editBill();
    else if (billRule->cycle() != kOnlyOnce)
        return SaveOutcome::waiting();
    else if (!isRepeating() || billRule->isRule())
        edits().editBill();
    else
        edits().editBillForCycle();
    return SaveOutcome::saved(billRule);
}

// The second half of a save that came back Waiting. It packs the form's values anew, so the draft
// must still hold the user's changes when the answer arrives.
SaveOutcome BillEditForm::editOccurrences(EditChoice choice)
{
    BillSeriesEdits series = edits();
    if (choice == EditChoice::ThisOnly)
        series.editBillOnly();
    else
        series.editBillForFuture();
    return SaveOutcome::saved(billRule);
}

void BillEditForm::deleteOccurrences(DeleteChoice choice)
{
    if (recordIsGone())
        return;
    BillSeriesEdits series = edits();
    switch (choice) {
    case DeleteChoice::Bill: series.deleteBillRule(); break;
    case DeleteChoice::ThisOnly: series.deleteBillOnly(); break;
    case DeleteChoice::Future: series.deleteBillFuture(); break;
    }
}

BillEditForm::Sheet BillEditForm::saveSheet()
{
    return {QStringLiteral("This is a recurring bill"), QString(),
            {QStringLiteral("Edit this bill only"), QStringLiteral("Edit future bills too")}};
}

BillEditForm::Sheet BillEditForm::deleteSheet() const
{
    // The stored cycle picks the sheet, because it is the record that gets deleted, whatever cycle
    // the draft shows.
    if (billRule && billRule->cycle() != kOnlyOnce)
        return {QStringLiteral("This is a repeating bill"), QString(),
                {QStringLiteral("Delete this bill only"), QStringLiteral("Delete future bills too")}};
    return {QString(), QStringLiteral("Delete this bill"), {}};
}

bool BillEditForm::deleteChoiceAt(int buttonIndex, DeleteChoice* choice) const
{
    const Sheet sheet = deleteSheet();
    // An index means different things on the two sheets: with a destructive button 0 deletes the
    // bill, without one 0 is this bill only and 1 is future bills too. Any other index returns
    // false and leaves choice untouched.
    if (!sheet.destructive.isEmpty()) {
        if (buttonIndex != 0)
            return false;
        *choice = DeleteChoice::Bill;
        return true;
    }
    if (buttonIndex == 0)
        *choice = DeleteChoice::ThisOnly;
    else if (buttonIndex == 1)
        *choice = DeleteChoice::Future;
    else
        return false;
    return true;
}

BillValues BillEditForm::values() const
{
    BillValues v;
    v.name = nameText;
    v.amountDue = amountNum;
    v.startDate = starttime;
    v.endDate = endtime;
    v.cycle = cycleText;
    v.remind = remindText;
    v.notes = notesText;
    v.payees = payee;
    v.category = categories;
    v.account = accounts;
    v.fromAccount = fromaccounts;
    v.toAccount = toaccounts;
    return v;
}

bool BillEditForm::recordIsGone() const
{
    // The flag is tested first, so once it is set the pointer isn't followed.
    return thisBillisBeenDelete || !billRule || billRule->isDeleted();
}

QString BillEditForm::billType() const
{
    // Must stay the reverse of kindOfType(), so that a type written here opens again as the same
    // kind.
    switch (kind()) {
    case Transfer: return QStringLiteral("transfer");
    case IncomeReminder: return QStringLiteral("income");
    default: return QStringLiteral("expense");
    }
}

BillSeriesEdits BillEditForm::edits() const
{
    // The original date names the occurrence while values() carries the new one: a bill moved from
    // 5 May to 8 May is passed as the 5 May occurrence with 8 May as its startDate. starttime
    // stands in when no original date was set.
    return BillSeriesEdits(*m_session.context, billRule, realBillDueDate.isValid() ? realBillDueDate : starttime,
                           values());
}

bool BillEditForm::forgetGoneLinks()
{
    // These are the five links that values() passes on. A link added there belongs here too, or it
    // would stay in the draft after its record is gone.
    return forgetGone(accounts, fromaccounts, toaccounts, categories, payee);
}
