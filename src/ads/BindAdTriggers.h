#pragma once

namespace ads {

// Registers the ad front and the scene ad triggers under their game names.
void BindAdTriggerTypes();
// No ad front and no free-ride timer, as at app start.
void ResetAdTriggerStatics();

}  // namespace ads
