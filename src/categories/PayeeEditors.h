#pragma once

// Connects the payee editors to the payee pickers of transaction entry and
// bills, whose add and detail buttons then appear. The program calls it once.
void installPayeeEditors();
