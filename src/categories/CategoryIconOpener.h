#pragma once

#include "kit/GuardedDelegate.h"

class QString;

// A category editor as the icon grid it pushes sees it
// (`civc_categoryEditViewController`, `scev_categoryEditViewController`,
// `iPad_categoryViewController`): the grid hands it the chosen icon.
class CategoryIconOpener : public GuardedDelegate
{
public:
    virtual void chooseIcon(const QString& iconName) = 0;

protected:
    ~CategoryIconOpener() = default;
};
