#pragma once

#include <QPointer>

#include "bills/BillEditScreen.h"

class TabletModuleViewController;

// The tablet's bill editor in a 502 x 564 sheet: "IPAD_ADD" (form.setNewBill,
// no end date) or "IPAD_EDIT" (form.setOccurrenceToEdit). After every stored
// change the bills module recomputes its month.
class ipad_BillEditViewController : public BillEditScreen
{
    Q_OBJECT
public:
    explicit ipad_BillEditViewController(Session& session, QObject* parent = nullptr);

    QPointer<TabletModuleViewController> iBillsViewController;

protected:
    void closeAfterChange() override;
};
