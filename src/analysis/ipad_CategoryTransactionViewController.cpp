/*
 * Gives the spending popover its title and sections from whichever total the opener filled, ct or
 * pt. Both methods ask ct first, so it wins if both are set.
 */
#include "analysis/ipad_CategoryTransactionViewController.h"

#include "model/Category.h"
#include "model/Payee.h"

ipad_CategoryTransactionViewController::ipad_CategoryTransactionViewController(Session& session, QObject* parent)
    : SpendingTransactionsPopover(session, QSize(320, 480), parent)
{
}

QString ipad_CategoryTransactionViewController::makeTitle() const
{
    if (ct)
        return ct->cateName;
    if (pt && pt->payee)
        return pt->payee->name();
    return QStringLiteral("No Payee");
}

QList<SpendingTransactionsPopover::Section> ipad_CategoryTransactionViewController::makeSections() const
{
    QList<Section> sections;
    if (ct) {
        for (const CategoryItem& item : ct->categoryArray) {
            // A category without transactions still gets a section, but with header height 0: no
            // heading stands over nothing.
            const int header = item.transArray.isEmpty() ? 0 : 20;
            sections.append({item.c ? item.c->categoryName() : QString(), item.categoryAmount, item.transArray, header});
        }
    } else if (pt) {
        sections.append({QString(), pt->totalAmount, pt->transArray, 0});
    }
    return sections;
}
