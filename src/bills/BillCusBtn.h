#pragma once

#include "kit/ImageButton.h"

// A bill row's detail button, which remembers the row that carries it.
class BillCusBtn : public ImageButton
{
    Q_OBJECT
public:
    using ImageButton::ImageButton;

    int sectionindex = 0;
    int rowindex = 0;
};
