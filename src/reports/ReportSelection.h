#pragma once

#include <QList>
#include <QString>

#include <memory>

#include "services/AccountSelect.h"
#include "services/BudgetSelect.h"
#include "services/CategorySelect.h"

// The rows of a report picker over its opener's selection list, and the
// caption that sums a selection up in one line. Both devices' pickers and
// every opener use this one class, so the "All" row and the captions follow
// one rule.
//
// The list works in place: a tap changes the `isSelect` flags of the opener's
// holders, which the report reads when it is drawn.
//
//   ReportSelection rows = ReportSelection::accounts(opener->tranAccountSelectArray);
//   rows.rowCount();        // n = 1: 1; n = 0: 0; n >= 2: n + 1, "All" first
//   rows.tap(0);            // "All": every holder follows
//   label->setText(ReportSelection::accounts(list).caption()); // "2 Accounts"
class ReportSelection
{
public:
    static ReportSelection accounts(const AccountSelectList& holders);
    static ReportSelection categories(const CategorySelectList& holders);
    // Budgets show their category's name and use the category wording.
    static ReportSelection budgets(const BudgetSelectList& holders);

    // The "All" row is ticked: true unless some holder is unticked (an empty
    // list counts as all), worked out when the list is made; then it follows
    // the taps.
    bool isSelectAll = true;

    int holderCount() const { return int(m_holders.size()); }
    int rowCount() const;
    bool hasAllRow() const { return holderCount() >= 2; }
    bool isAllRow(int row) const { return hasAllRow() && row == 0; }
    QString rowText(int row) const;
    bool isTicked(int row) const;
    // "All" flips every holder; a holder row flips its holder, and unticking
    // one while "All" is ticked unticks "All" (ticking the last one back does
    // not tick it again until the picker is reopened).
    void tap(int row);

    int selectedCount() const;
    // k = 1: "1 Account"; k = 0: "Select Accounts"; k = n: "All";
    // otherwise "%d Accounts" (or the category wording), tested in that order.
    QString caption() const;
    static QString caption(bool accountWording, int selected, int count);

private:
    struct Holder
    {
        QString text;
        std::shared_ptr<bool> isSelect; // the flag inside the opener's holder
    };
    template <class List, class TextOf>
    static ReportSelection over(const List& holders, bool accountWording, TextOf textOf);
    int holderOfRow(int row) const { return hasAllRow() ? row - 1 : row; }

    QList<Holder> m_holders;
    bool m_accountWording = false;
};
