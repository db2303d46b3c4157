#pragma once

#include <type_traits>

#include "store/Context.h"
#include "store/UnitOfWork.h"

// Runs `action` as one unit of work and saves it, as the session's runner
// does for a screen: for tests that call a service, which changes records
// only inside its caller's unit of work. An action that answers false is
// rolled back. False when it answered false or the save failed (logged and
// rolled back, the reason in `error`).
template <class Action>
bool runAsAction(Context& context, Action&& action, StoreError* error = nullptr)
{
    UnitOfWork work(context);
    if constexpr (std::is_void_v<std::invoke_result_t<Action&>>)
        action();
    else if (!action())
        return false;
    return work.save(error);
}
