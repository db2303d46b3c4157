#pragma once

// Every named image the program draws, registered once at start (by the
// application's delegate, and by tests that build screens without it). Each
// art file registers its own drawings under its own name as owner; a name
// registered by two owners is refused and listed in Images::clashes(), so
// one name means one drawing whichever screen shows it.
namespace ArtCatalogue {

void registerAll();

} // namespace ArtCatalogue
