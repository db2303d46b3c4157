#include "analysis/ipad_DateRangeTransactionViewController.h"

#include "kit/BarButton.h"
#include "kit/NavigationItem.h"

ipad_DateRangeTransactionViewController::ipad_DateRangeTransactionViewController(Session& session, QObject* parent)
    : SpendingTransactionsPopover(session, QSize(320, 360), parent)
{
}

QString ipad_DateRangeTransactionViewController::comparisonRange(const QString& moduleRange)
{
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
    const bool weeks = dateRangeStr == QLatin1String("Weekly") || dateRangeStr == QLatin1String("Biweekly");
    return weeks ? 200 : 100;
}

QList<SpendingTransactionsPopover::Section> ipad_DateRangeTransactionViewController::makeSections() const
{
    QList<Section> sections;
    if (!bcd.expTranArray.isEmpty())
        sections.append({QStringLiteral("Expense"), bcd.totalExpAmount, bcd.expTranArray, 22});
    if (!bcd.incTranArray.isEmpty())
        sections.append({QStringLiteral("Income"), bcd.totalIncAmount, bcd.incTranArray, 22});
    return sections;
}

void ipad_DateRangeTransactionViewController::compareAction()
{
    // The comparison's select screen (in plain style, with this column, this
    // range and expenses first) is pushed here once it is part of the program.
}
