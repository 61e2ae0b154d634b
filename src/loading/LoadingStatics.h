// The class-wide state of the scene-loading components, for the one reset
// list of an app run.
#pragma once

namespace loading {

// No loader, no pending level-load callbacks.
void ResetLoadingStatics();

}  // namespace loading
