#pragma once

#include <functional>

class Session;

// One user action of a picker (a deletion, the custom range): the changes made
// by `change` are saved together, or, when the save fails, rolled back and
// reported through the session's notices. Answers whether it was saved.
bool runPickerAction(Session& session, const std::function<void()>& change);
