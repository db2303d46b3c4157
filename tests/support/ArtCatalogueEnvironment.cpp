#include <gtest/gtest.h>

#include "app/ArtCatalogue.h"

namespace {

// The screens' tests see the program's art as the program does: the whole
// catalogue, registered once before the first test.
class ArtCatalogueEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { ArtCatalogue::registerAll(); }
};

// gtest owns the environments it is given.
[[maybe_unused]] const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ArtCatalogueEnvironment);

} // namespace
