/*
 * Registers the rating classes for access by name: the server address and pair count of Rating,
 * the incentive link of CheckRating, and one operation each on Rating and IncentiveRate.
 */
#include "frontend/Rating.h"
#include "platform/engine/Reflection.h"

namespace frontend {

void BindRatingTypes() {
  auto& registry = engine::Registry::Instance();
  registry.Class<Rating>("Rating", [](engine::ClassBinder<Rating>& b) {
    b.Field("serverUrl", &Rating::serverUrl);
    // Publishes the size of the dictionary, not its contents.
    b.Property("pairs", [](Rating& r) { return static_cast<int>(r.ratingDictionary.size()); });
    b.Op("startRatting", &Rating::startRatting);
  });
  registry.Class<CheckRating>("CheckRating", [](engine::ClassBinder<CheckRating>& b) {
    b.Field("incentiveRating", &CheckRating::incentiveRating);
  });
  registry.Class<IncentiveRate>(
      "IncentiveRate", [](engine::ClassBinder<IncentiveRate>& b) { b.Op("Clicked", &IncentiveRate::Clicked); });
}

}  // namespace frontend
