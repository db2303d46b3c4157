#include "kit/PromptPresenter.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "kit/ActionSheet.h"
#include "kit/AlertView.h"
#include "kit/Window.h"

namespace {

// Prompts opened while there is no window. Never destroyed itself: at exit
// Qt is gone and a widget may no longer be deleted.
std::vector<std::unique_ptr<PromptView>>& windowless()
{
    static auto* prompts = new std::vector<std::unique_ptr<PromptView>>;
    return *prompts;
}

} // namespace

AlertView& PromptPresenter::alert(const QString& title, const QString& message, AlertViewDelegate* delegate,
                                  const QString& cancelButtonTitle, const QStringList& otherButtonTitles)
{
    auto alert = std::make_unique<AlertView>(title, message, delegate, cancelButtonTitle, otherButtonTitles);
    AlertView& shown = *alert;
    open(std::move(alert), Window::keyWindow());
    return shown;
}

ActionSheet& PromptPresenter::actionSheet(QWidget* inView, const QString& title, ActionSheetDelegate* delegate,
                                          const QString& cancelButtonTitle, const QString& destructiveButtonTitle,
                                          const QStringList& otherButtonTitles)
{
    auto sheet =
        std::make_unique<ActionSheet>(title, delegate, cancelButtonTitle, destructiveButtonTitle, otherButtonTitles);
    ActionSheet& shown = *sheet;
    Window* window = Window::of(inView);
    open(std::move(sheet), window ? window : Window::keyWindow());
    return shown;
}

int PromptPresenter::windowlessCount()
{
    return int(windowless().size());
}

void PromptPresenter::open(std::unique_ptr<PromptView> prompt, Window* window)
{
    PromptView* opened = prompt.get();
    // Released later, not at once: the button that answered is still on the
    // stack, and so may be the delegate that dismissed.
    if (window) {
        prompt.release()->open(window); // the window takes it as its child
        QObject::connect(opened, &PromptView::finished, opened, [opened] { opened->deleteLater(); });
        return;
    }
    windowless().push_back(std::move(prompt));
    opened->open(nullptr);
    QObject::connect(opened, &PromptView::finished, opened, [opened] {
        auto& held = windowless();
        const auto found =
            std::find_if(held.begin(), held.end(), [opened](const auto& prompt) { return prompt.get() == opened; });
        if (found == held.end())
            return;
        found->release()->deleteLater();
        held.erase(found);
    });
}
