/*
 * Resets the statics of the loader and of LoadingProgress through their own functions.
 */
#include "loading/LoadingStatics.h"

#include "loading/DPLoadScreen.h"
#include "loading/bars/LoadingProgress.h"

namespace loading {

void ResetLoadingStatics() {
  DPLoadScreen::ResetStatics();
  LoadingProgress::ResetStatics();
}

}  // namespace loading
