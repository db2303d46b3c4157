#pragma once

#include "categories/CategoryEditViewController.h"

// The tablet's category editor of transaction entry, pushed by its category
// picker ("IPAD_ADD_PUSH"), with the icon grid laid into its own view.
class ipad_CategoryEditViewController : public CategoryEditViewController
{
    Q_OBJECT
public:
    explicit ipad_CategoryEditViewController(Session& session, QObject* parent = nullptr)
        : CategoryEditViewController(session, Editor::TabletEntry, parent)
    {
    }
};
