/*
 * Handles a bills month by its title text: a date is formatted into a title, and the title is
 * parsed back to step or read the month. Both directions use the same format and the default
 * locale, so a title made under another locale may not parse.
 */
#include "bills/BillMonth.h"

#include <QLocale>

#include "bills/BillPayViewController.h"
#include "bills/PaymentViewController.h"
#include "bills/ipad_BillPayViewController.h"
#include "bills/ipad_PaymentViewController.h"
#include "kit/PromptPresenter.h"
#include "model/BillRule.h"
#include "services/DateRanges.h"
#include "store/DayMoments.h"

namespace {
const QString kMonthFormat = QStringLiteral("MMMM yyyy");
}

namespace BillMonth {

QString title(const QDate& day)
{
    return QLocale().toString(day, kMonthFormat);
}

QString stepped(const QString& title, int months)
{
    // A parsed title stands for the first of its month, so in English "January 2024" moved by -1
    // gives "December 2023".
    return BillMonth::title(QLocale().toDate(title, kMonthFormat).addMonths(months));
}

BillOccurrences read(const Context* context, const QString& title)
{
    const QDate first = QLocale().toDate(title, kMonthFormat);
    BillOccurrences bills;
    // A null context or a title that does not parse leaves the result empty.
    if (context && first.isValid())
        bills.generate(*context, DateRanges::monthStart(DayMoments::first(first)),
                       DateRanges::monthEnd(DayMoments::first(first)));
    return bills;
}

ViewController* occurrenceScreen(Session& session, const BillItemClass& occurrence, Device device)
{
    // Checked before hasPaid() is asked, since the list may still show a record that has been
    // deleted.
    if (!occurrence.billRule || occurrence.billRule->isDeleted())
        return nullptr;
    const bool tablet = device == Device::Tablet;
    if (!occurrence.billRule->hasPaid()) {
        BillPayViewController* pay = tablet ? new ipad_BillPayViewController(session) : new BillPayViewController(session);
        // Set before the screen is returned, because the pay form's fill() reads its figures from
        // it.
        pay->form.billItem = occurrence;
        return pay;
    }
    PaymentViewController* history = tablet ? new ipad_PaymentViewController(session) : new PaymentViewController(session);
    history->billItem = occurrence;
    return history;
}

void showAddSheet(ActionSheetDelegate* delegate, QWidget* inView)
{
    PromptPresenter::actionSheet(inView, QString(), delegate, QStringLiteral("Cancel"), QString(),
                                 {QStringLiteral("Bill"), QStringLiteral("Income Reminder")});
}

} // namespace BillMonth
