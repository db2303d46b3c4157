#pragma once

#include "bills/BillEditScreen.h"

// The tablet's bill editor in a 502 x 564 sheet: "IPAD_ADD" (form.setNewBill,
// no end date) or "IPAD_EDIT" (form.setOccurrenceToEdit). The bills module
// follows the store, so it shows every stored change by itself.
class ipad_BillEditViewController : public BillEditScreen
{
    Q_OBJECT
public:
    explicit ipad_BillEditViewController(Session& session, QObject* parent = nullptr);
};
