#pragma once

// Connects the category editors to the category pickers of transaction entry,
// whose add and detail buttons then appear. The program calls it once.
void installCategoryEditors();
