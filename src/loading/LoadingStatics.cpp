#include "loading/LoadingStatics.h"

#include "loading/DPLoadScreen.h"
#include "loading/LoadingProgress.h"

namespace loading {

void ResetLoadingStatics() {
  DPLoadScreen::ResetStatics();
  LoadingProgress::ResetStatics();
}

}  // namespace loading
