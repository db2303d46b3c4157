#pragma once

class MaintenanceStore;

// The rows a new store starts with: eight account types and 48 categories
// (a two-level tree, "Parent: Child"), all marked as the system's own.
namespace StoreSeeding {

void insertAccountTypes(const MaintenanceStore& store);

// The phone and the tablet differ only in the type of "Not Sure", the default
// category: the empty text on the phone, no value on the tablet. Either way it
// belongs to both the expense and the income lists.
enum class NotSureType { EmptyText, Absent };
void insertCategories(const MaintenanceStore& store, NotSureType notSureType);

} // namespace StoreSeeding
