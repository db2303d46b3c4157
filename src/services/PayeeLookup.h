#pragma once

#include <QString>

class Context;
class Payee;

// Finds payees by what the user typed.
namespace PayeeLookup {

// The first payee, by name ascending, whose name is exactly `name` (the same
// letters in the same case); none for an empty name or when none matches.
Payee* byExactName(const Context& context, const QString& name);

} // namespace PayeeLookup
