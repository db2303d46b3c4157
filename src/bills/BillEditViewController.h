#pragma once

#include "bills/BillEditScreen.h"

// The phone's bill editor, presented in a navigation controller of its own:
// "ADD" (form.setNewBill) or "EDIT" (form.setOccurrenceToEdit). The bills
// screen lists the change when it appears again.
class BillEditViewController : public BillEditScreen
{
    Q_OBJECT
public:
    explicit BillEditViewController(Session& session, QObject* parent = nullptr);
};
