#pragma once

// What the control beside a row does in edit mode: nothing, delete (a red
// minus that uncovers "Delete") or insert (a green plus).
enum class TableViewCellEditingStyle { None, Delete, Insert };
