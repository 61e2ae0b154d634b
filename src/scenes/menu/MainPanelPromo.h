// The main screen's cross-promotion and rating content, inside the area the
// banners leave free:
//   /Canvas/MainPanel/PromoStrip/PromoSlotN        LoadCp CpID N-1, one per slot
//                                                  record; a RawImage with the
//                                                  tap button, child 0 "Tag"
//   /Canvas/MainPanel/Rating                       Rating (the rating feed)
//   /Canvas/MainPanel/RatingCheck                  CheckRating
//   /Canvas/MainPanel/IncentiveRating              the panel, hidden until
//                                                  "CanshowCustomPopup" is "YES"
//   /Canvas/MainPanel/IncentiveRating/Card/Rate    IncentiveRate.Clicked
//   /Canvas/MainPanel/IncentiveRating/Card/Close   hides the panel
#pragma once

#include "platform/engine/GameObject.h"

namespace scenes {

// The strip holds this many slots at most; records past it are not shown.
inline constexpr int kPromoStripSlots = 4;

void AddPromotionAndRating(engine::GameObject* mainPanel);

}  // namespace scenes
