#pragma once

#include <QString>

struct StoreError;

// Where the data maintenance tells the user something. The shells show both
// kinds as alerts through the kit; tests connect one that records.
class MaintenanceNotices
{
public:
    virtual ~MaintenanceNotices() = default;

    // An alert with one button that does nothing else when tapped, such as
    // "New cycle of budget \"Dining\" started."
    virtual void showNote(const QString& title, const QString& message, const QString& button) = 0;

    // The store could not be saved: the action's changes were rolled back and
    // the store is as it was before it.
    virtual void saveFailed(const StoreError& error) = 0;
};
