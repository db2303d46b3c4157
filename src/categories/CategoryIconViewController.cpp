/*
 * Lays the shared icon list out as a grid of buttons and reports the tapped one to the editor that
 * pushed the page. A button's tag is its index in CategoryEditForm::iconArray(), which turns it
 * back into a file name. The opener must be set before the push, since it also decides between the
 * phone's and the tablet's bar.
 */
#include "categories/CategoryIconViewController.h"

#include <QLabel>

#include "categories/CategoryEditForm.h"
#include "kit/BarButton.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/CategoryArt.h"

CategoryIconViewController::CategoryIconViewController(QObject* parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("Category Icons"));
}

bool CategoryIconViewController::isTablet() const
{
    // The phone pointers take precedence, and with no opener at all the page looks like the
    // phone's.
    return !civc_categoryEditViewController && !scev_categoryEditViewController && iPad_categoryViewController;
}

QWidget* CategoryIconViewController::loadView()
{
    auto* root = new QWidget;
    AccountsArt::fillBackground(root, Palette::paper);
    const QStringList& icons = CategoryEditForm::iconArray();
    for (int i = 0; i < icons.size(); ++i) {
        auto* button = new ImageButton(root);
        button->setImage(icons.at(i));
        // Six to a line in steps of 50, which with a margin of 10 on both sides fills 320. Icon 7
        // falls at x 60, y 60.
        button->setGeometry(10 + 50 * (i % 6), 10 + 50 * (i / 6), 50, 50);
        connect(button, &ImageButton::clicked, this, [this, i] { selectBtnAction(i); });
        iconButtons.append(button);
    }
    return root;
}

void CategoryIconViewController::viewDidLoad()
{
    const QString text = QStringLiteral("Category Icons");
    QLabel* title = isTablet() ? CategoryArt::tabletSettingsTitle(text) : AccountsArt::titleLabel(text, 180);
    BarButton* back = isTablet() ? CategoryArt::lightBarBackButton() : BarButton::withImage(QStringLiteral("btn_back.png"));
    connect(back, &BarButton::clicked, this, &CategoryIconViewController::back);
    navigationItem()->setLeftBarButton(back);
    navigationItem()->setHidesBackButton(true);
    navigationItem()->setTitleView(title);
}

void CategoryIconViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (isTablet())
        CategoryArt::useTabletSettingsBar(this);
}

void CategoryIconViewController::selectBtnAction(int tag)
{
    // Same precedence as isTablet(). The opener gets the icon before the page goes; without an
    // opener the tap still goes back.
    CategoryIconOpener* opener = civc_categoryEditViewController ? civc_categoryEditViewController.get()
                                 : scev_categoryEditViewController ? scev_categoryEditViewController.get()
                                                                   : iPad_categoryViewController.get();
    if (opener)
        opener->chooseIcon(CategoryEditForm::iconArray().value(tag));
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}
