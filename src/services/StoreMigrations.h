#pragma once

class MaintenanceStore;

// The data migrations, driven by the one version stamp of the store:
// "1.0.0" (or any other text) becomes "1.0.1" at a launch, "1.0.1" becomes
// "1.0.2" at the next daily recalculation. A store with no stamp or several
// is not migrated. The stamp only moves forward, so each runs once.
namespace StoreMigrations {

// Adds the categories "House Hold" and "Utilities: Gas& Electric", unless a
// category of that name exists already.
void toVersion101(const MaintenanceStore& store);
// Recounts the rollover of every budget, and has the shared helper read the
// new stamp.
void toVersion102(const MaintenanceStore& store);

} // namespace StoreMigrations
