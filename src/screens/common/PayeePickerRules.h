#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "kit/DelegatePointer.h"
#include "screens/common/PickerDevice.h"
#include "screens/common/PickerOpeners.h"

class Payee;
class Session;

// The back-pointers of a payee picker: the opener sets exactly one.
struct PayeePickerOpeners
{
    DelegatePointer<TransactionEditorOpener> teControl;
    DelegatePointer<QuickEntryOpener> tqeControl;
    DelegatePointer<BillEditorOpener> beControl;
};

// What the payee pickers of both devices do with a choice and a deletion.
class PayeePickerRules
{
public:
    PayeePickerRules(Session& session, const PayeePickerOpeners& openers, PickerDevice device)
        : m_session(session), m_openers(openers), m_device(device)
    {
    }

    // The opener's chosen payee (null when none or no opener).
    Payee* chosenPayee() const;
    // The payee becomes the opener's choice; the transaction editor also
    // shows its name (and, on the tablet, fills itself from the payee's
    // remembered values), quick entry fills itself, the bill editor
    // shows the name. False when no opener is set.
    bool choose(Payee* payee) const;

    static QString deletionQuestion(const Payee* payee);

    // Deletes the payee as one action (its transactions stay, without payee).
    // An opener whose choice it was loses it; the transaction editor's caption
    // then reads "None".
    bool deletePayee(Payee* payee) const;

    // The tablet row: the category text and the amount's sign and colour
    // follow the payee's type; the colour also follows the row's ground (the
    // picker's rows are dark, the settings list's light).
    struct TabletRowLook
    {
        QString category;
        double shownAmount = 0;
        QColor amountColor;
    };
    enum class Ground { Dark, Light };
    static TabletRowLook tabletRowLook(const Payee* payee, Ground ground);

private:
    Session& m_session;
    const PayeePickerOpeners& m_openers;
    PickerDevice m_device;
};
