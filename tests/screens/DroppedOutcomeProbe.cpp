// Never built with the program: a test builds it and expects the build to
// fail, since this drops a save's outcome unread.
#include "screens/SaveOutcome.h"

void dropsTheOutcomeOfASave()
{
    SaveOutcome::saved();
}
