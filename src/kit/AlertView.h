#pragma once

#include "kit/AlertViewDelegate.h"
#include "kit/DelegatePointer.h"
#include "kit/PromptView.h"

// A centred alert: title, message and buttons. The cancel button (when given)
// has index 0 and the other buttons follow in order. The alert grows with its
// texts (a path with no space wraps anywhere) up to the window's height; its
// texts scroll beyond that, and the buttons stay in sight.
//
//   PromptPresenter::alert("Note", "Amount is required.", nullptr, "OK");
//
// PromptPresenter opens it over the key window and owns it.
class QBoxLayout;
class QScrollArea;

class AlertView : public PromptView
{
    Q_OBJECT
public:
    AlertView(const QString& title, const QString& message, AlertViewDelegate* delegate,
              const QString& cancelButtonTitle, const QStringList& otherButtonTitles = {});

    QString message() const { return m_message; }
    AlertViewDelegate* delegate() const { return m_delegate.get(); }
    // The first button after the cancel button, or the cancel button alone.
    int preferredButtonIndex() const override;

    static QList<AlertView*> openAlerts();
    // The alert opened last and still open, or null.
    static AlertView* topAlert();

protected:
    void buildPanel() override;
    void answer(int index) override;
    bool answersNoOne() const override { return m_askedSomeone && !m_delegate.get(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    // The texts' height: all they need, or what the window leaves them.
    void fitTexts();

    QString m_message;
    QScrollArea* m_texts = nullptr;
    QBoxLayout* m_buttons = nullptr;
    DelegatePointer<AlertViewDelegate> m_delegate;
    bool m_askedSomeone;
};
