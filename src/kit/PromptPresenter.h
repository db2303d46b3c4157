#pragma once

#include <QStringList>
#include <memory>

class ActionSheet;
class ActionSheetDelegate;
class AlertView;
class AlertViewDelegate;
class PromptView;
class QWidget;
class Window;

// The one way to open an alert or an action sheet, and their one owner.
// Over a window, the prompt is the window's child while it is open; without
// any window (a screen tried on its own) it is a window of its own, kept here.
// Once it closes (answered, after its delegate has heard the answer, or
// dismissed) the presenter releases it. Callers never keep or delete a prompt:
// they get a reference for setting its tag right away.
//
//   PromptPresenter::alert("Note", "Amount is required.", nullptr, "OK");
//   PromptPresenter::actionSheet(view(), question, this, "Cancel", "Delete").setTag(201);
class PromptPresenter
{
public:
    // Over the key window.
    static AlertView& alert(const QString& title, const QString& message, AlertViewDelegate* delegate,
                            const QString& cancelButtonTitle, const QStringList& otherButtonTitles = {});
    // Over the window that holds the view (or the key window).
    static ActionSheet& actionSheet(QWidget* inView, const QString& title, ActionSheetDelegate* delegate,
                                    const QString& cancelButtonTitle, const QString& destructiveButtonTitle,
                                    const QStringList& otherButtonTitles = {});

    // How many prompts are held without a window (open, or closed and not yet
    // released): for tests.
    static int windowlessCount();

private:
    static void open(std::unique_ptr<PromptView> prompt, Window* window);
};
