#pragma once

namespace ads {

// Registers the ads manager, its base, the event catalogue and the status
// types under their game names.
void BindAdsTypes();

}  // namespace ads
