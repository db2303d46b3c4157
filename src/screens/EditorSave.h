#pragma once

#include <QString>
#include <functional>

class Session;
struct StoreError;

// How an editor's Save ends: the form's problem as the "Note" alert, or the
// save as one unit of work whose failure is reported through the session's
// notices (the store is rolled back; the form keeps what was typed). Answers
// whether the form is stored, after which the editor closes.
bool saveEditor(Session& session, const QString& problem, const std::function<bool(StoreError*)>& save);

// The same for a form with validate() and save(StoreError*).
template <class Form>
bool saveEditor(Session& session, Form& form)
{
    return saveEditor(session, form.validate(), [&form](StoreError* error) { return form.save(error); });
}
