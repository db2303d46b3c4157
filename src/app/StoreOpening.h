#pragma once

#include <QString>

#include <memory>
#include <thread>

#include "store/Context.h"

// The store of a documents folder, opened: its context, or none and why.
struct OpenedStore
{
    std::unique_ptr<Context> context;
    StoreError error;
    // Set when the store a restore put in place could not be opened and the
    // store from before the restore was opened instead: why, for the user.
    QString restoreUndone;
};

// Opens the store on a thread of its own, so that a store with years of data
// loads while the window is built; the context is handed over, to be used
// on the main thread only, when it is first needed.
class StoreOpening
{
public:
    // Makes the folder of `storePath`, finishes or undoes a restore that did
    // not end, copies the seed store there when it has no store, and opens it.
    // A restored store that cannot be opened, or on which a launch began
    // before and never finished, is put aside and the store from before the
    // restore opened in its place. The launch that finishes on a restored
    // store says so (StoreSwap::restoreOpened).
    static OpenedStore open(const ObjectModel& model, const QString& storePath, const QString& seedStore);

    StoreOpening(const ObjectModel& model, const QString& storePath, const QString& seedStore);
    ~StoreOpening(); // waits for the opening
    StoreOpening(const StoreOpening&) = delete;
    StoreOpening& operator=(const StoreOpening&) = delete;

    // Waits for the opening and hands its outcome over; once.
    OpenedStore take();

private:
    OpenedStore m_opened;
    std::thread m_thread;
};
