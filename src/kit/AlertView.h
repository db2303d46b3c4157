#pragma once

#include "kit/AlertViewDelegate.h"
#include "kit/DelegatePointer.h"
#include "kit/PromptView.h"

// A centred alert: title, message and buttons. The cancel button (when given)
// has index 0 and the other buttons follow in order.
//
//   PromptPresenter::alert("Note", "Amount is required.", nullptr, "OK");
//
// PromptPresenter opens it over the key window and owns it.
class AlertView : public PromptView
{
    Q_OBJECT
public:
    AlertView(const QString& title, const QString& message, AlertViewDelegate* delegate,
              const QString& cancelButtonTitle, const QStringList& otherButtonTitles = {});

    QString message() const { return m_message; }
    AlertViewDelegate* delegate() const { return m_delegate.get(); }

    static QList<AlertView*> openAlerts();
    // The alert opened last and still open, or null.
    static AlertView* topAlert();

protected:
    void buildPanel() override;
    void answer(int index) override;

private:
    QString m_message;
    DelegatePointer<AlertViewDelegate> m_delegate;
};
