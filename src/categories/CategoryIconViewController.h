#pragma once

#include <QList>

#include "categories/CategoryIconOpener.h"
#include "kit/DelegatePointer.h"
#include "kit/ViewController.h"

class ImageButton;

// The grid of category icons, pushed by a category editor: a tap writes the
// icon into the opener and goes back; back alone changes nothing.
class CategoryIconViewController : public ViewController
{
    Q_OBJECT
public:
    explicit CategoryIconViewController(QObject* parent = nullptr);

    // The opener: the first one set takes the choice.
    DelegatePointer<CategoryIconOpener> civc_categoryEditViewController;
    DelegatePointer<CategoryIconOpener> scev_categoryEditViewController;
    DelegatePointer<CategoryIconOpener> iPad_categoryViewController;
    QList<ImageButton*> iconButtons;

    // The grid's button with that tag.
    void selectBtnAction(int tag);

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    bool isTablet() const;
};
