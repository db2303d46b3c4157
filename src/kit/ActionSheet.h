#pragma once

#include "kit/ActionSheetDelegate.h"
#include "kit/DelegatePointer.h"
#include "kit/PromptView.h"

// A column of choices rising from the bottom of a window. The destructive
// button (when given) has index 0, the other buttons follow, and the cancel
// button comes last.
//
// PromptPresenter opens it over a window and owns it.
class ActionSheet : public PromptView
{
    Q_OBJECT
public:
    ActionSheet(const QString& title, ActionSheetDelegate* delegate, const QString& cancelButtonTitle,
                const QString& destructiveButtonTitle, const QStringList& otherButtonTitles = {});

    int destructiveButtonIndex() const { return m_destructiveIndex; }
    ActionSheetDelegate* delegate() const { return m_delegate.get(); }
    // The first choice that destroys nothing; with none, the cancel button
    // (a key never answers with the destructive button).
    int preferredButtonIndex() const override;

    static QList<ActionSheet*> openSheets();

protected:
    void buildPanel() override;
    void answer(int index) override;
    bool answersNoOne() const override { return m_askedSomeone && !m_delegate.get(); }

private:
    int m_destructiveIndex;
    DelegatePointer<ActionSheetDelegate> m_delegate;
    bool m_askedSomeone;
};
