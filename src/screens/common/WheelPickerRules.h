#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "kit/DelegatePointer.h"
#include "screens/common/PickerDevice.h"
#include "screens/common/PickerOpeners.h"

class Accounts;
class Context;

// The back-pointers of a wheel picker: a bill editor or a budget editor.
struct WheelPickerOpeners
{
    DelegatePointer<BillEditorOpener> billEditViewController;
    DelegatePointer<BudgetEditorOpener> budgetEditViewController;
};

// One value of a field chosen on a wheel, by kind (`pSType`): a budget's start
// date (0) or cycle (1), a bill's recurrence (2), reminder (3) or account (6).
// The choice reaches the opener only when the picker is left.
class WheelPickerRules
{
public:
    enum Kind : int { StartDate = 0, BudgetCycle = 1, BillCycle = 2, Reminder = 3, Account = 6 };

    static const QStringList& budgetCycles();
    static const QStringList& billCycles();
    static const QStringList& reminders();
    static QString dateText(const QDateTime& date); // its row date (MediumDateStyle::rowDate)

    WheelPickerRules(const WheelPickerOpeners& openers, PickerDevice device, int pSType)
        : m_openers(openers), m_device(device), m_kind(pSType)
    {
    }

    int kind() const { return m_kind; }
    QString title() const;
    bool usesDateWheel() const { return m_kind == StartDate; }

    // Fills the rows from the kind's list (the accounts from the store, by
    // name) and reads the opener's current value.
    void load(const Context& context);
    const QStringList& pickerArray() const { return m_titles; }
    const QList<Accounts*>& accounts() const { return m_accounts; }

    // Where the wheel starts (-1: an empty wheel) and what the label shows
    // (empty: the label keeps its text). The date kind starts at startDate().
    int initialRow() const { return m_initialRow; }
    QString initialLabel() const { return m_initialLabel; }
    QDateTime startDate() const;

    // The label while the wheel stands on `row`.
    QString labelForRow(int row) const;

    // Leaving: the row (or the date) the wheel stands on goes to the opener.
    void writeBack(int row, const QDateTime& date) const;

private:
    const WheelPickerOpeners& m_openers;
    PickerDevice m_device;
    int m_kind;
    QStringList m_titles;
    QList<Accounts*> m_accounts;
    int m_initialRow = -1;
    QString m_initialLabel;
};
