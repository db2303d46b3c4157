#pragma once

// The cores this process may run on: those of its affinity, which a program
// started under taskset or in a container with fewer CPUs than the machine
// has holds to (never fewer than one). Whatever work runs in parallel (the
// store's readers, the report's page writers) sizes itself by this count.
namespace UsableCores {

int count();

} // namespace UsableCores
