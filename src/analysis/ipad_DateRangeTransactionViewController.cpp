/*
 * Lists the transactions behind one chart bar and leads on to comparing that period with others.
 * Everything shown comes from bcd and dateRangeStr, which are filled from outside: the sections
 * and the title width are worked out from them, and Compare hands both on to the selection screen.
 */
#include "analysis/ipad_DateRangeTransactionViewController.h"

#include "analysis/ipad_DateRangeTransactionCompareSelectViewController.h"
#include "kit/BarButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"

ipad_DateRangeTransactionViewController::ipad_DateRangeTransactionViewController(Session& session, QObject* parent)
    : SpendingTransactionsPopover(session, QSize(320, 360), parent)
{
}

QString ipad_DateRangeTransactionViewController::comparisonRange(const QString& moduleRange)
{
    // Names are matched exactly, case included; any other value, such as "Weekly", comes back
    // unchanged.
    if (moduleRange == QLatin1String("Custom"))
        return QString();
    if (moduleRange == QLatin1String("All Dates"))
        return QStringLiteral("Monthly");
    return moduleRange;
}

void ipad_DateRangeTransactionViewController::viewDidLoad()
{
    BarButton* compare = BarButton::withText(QStringLiteral("Compare"));
    connect(compare, &QAbstractButton::clicked, this, &ipad_DateRangeTransactionViewController::compareAction);
    navigationItem()->setRightBarButton(compare);
}

int ipad_DateRangeTransactionViewController::titleWidth() const
{
    // "Weekly" and "Biweekly" get 200 for the title; every other range, an empty one included,
    // gets 100.
    const bool weeks = dateRangeStr == QLatin1String("Weekly") || dateRangeStr == QLatin1String("Biweekly");
    return weeks ? 200 : 100;
}

QList<SpendingTransactionsPopover::Section> ipad_DateRangeTransactionViewController::makeSections() const
{
    QList<Section> sections;
    // The totals are taken from bcd as they stand, not summed from the rows here; with both arrays
    // empty the list is empty.
    if (!bcd.expTranArray.isEmpty())
        sections.append({QStringLiteral("Expense"), bcd.totalExpAmount, bcd.expTranArray, 22});
    if (!bcd.incTranArray.isEmpty())
        sections.append({QStringLiteral("Income"), bcd.totalIncAmount, bcd.incTranArray, 22});
    return sections;
}

void ipad_DateRangeTransactionViewController::compareAction()
{
    NavigationController* navigation = navigationController();
    // Checked before the selection screen is created, so that none is left without a stack to hold
    // it.
    if (!navigation)
        return;
    auto* select = new ipad_DateRangeTransactionCompareSelectViewController(m_session, bcd, dateRangeStr);
    select->isExpense = true;
    navigation->push(select, true);
}
