#pragma once

#include <QString>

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

// A gone payee goes with the name its field shows, so that the field reads
// no payee rather than a name that went. True when it went.
template <class Payee>
bool forgetGonePayee(Payee*& payee, QString& shownName)
{
    if (!payee || !payee->isDeleted())
        return false;
    payee = nullptr;
    shownName.clear();
    return true;
}
