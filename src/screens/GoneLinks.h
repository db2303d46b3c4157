#pragma once

// Drops from a form's draft each link whose record was deleted meanwhile,
// once a save answered SaveOutcome::LinkGone: the editor then shows the
// field empty, and the next Save goes without it or with another choice.
// True when a link was dropped.
template <class... Records>
bool forgetGone(Records*&... links)
{
    bool forgot = false;
    const auto forget = [&forgot](auto*& link) {
        if (link && link->isDeleted()) {
            link = nullptr;
            forgot = true;
        }
    };
    (forget(links), ...);
    return forgot;
}
