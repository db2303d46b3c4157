#pragma once

#include "screens/common/PayeePicker.h"

// The phone bill editor's payee picker: transaction entry's phone payee
// picker with the bill editor as its opener. A tap makes the row's payee the
// bill's; removing the bill's payee leaves the bill editor with none.
class BillPayeeSelectViewController : public PayeePicker
{
    Q_OBJECT
public:
    explicit BillPayeeSelectViewController(Session& session, QObject* parent = nullptr)
        : PayeePicker(session, PickerDevice::Phone, parent)
    {
    }
    // The bill editor (named as the transaction pickers' back-pointer).
    DelegatePointer<BillEditorOpener>& teControl = m_billEditor;
};
