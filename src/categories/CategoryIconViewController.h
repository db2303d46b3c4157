#pragma once

#include <QList>
#include <QPointer>

#include "kit/ViewController.h"

class CategoryEditViewController;
class ImageButton;

// The grid of category icons, pushed by a category editor: a tap writes the
// icon into the opener and goes back; back alone changes nothing.
class CategoryIconViewController : public ViewController
{
    Q_OBJECT
public:
    explicit CategoryIconViewController(QObject* parent = nullptr);

    // The opener: the first one set takes the choice.
    QPointer<CategoryEditViewController> civc_categoryEditViewController;
    QPointer<CategoryEditViewController> scev_categoryEditViewController;
    QPointer<CategoryEditViewController> iPad_categoryViewController;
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
