#pragma once

namespace ads {

// Registers the ad front, the scene ad triggers and the rewarded-video
// button under their game names.
void BindAdTriggerTypes();
// No ad front, no free-ride timer and no pending reward, as at app start.
void ResetAdTriggerStatics();

}  // namespace ads
