// The rating prompts, steered by the maker's feeds:
//   Rating         downloads the rating feed when it starts and stores "CanRate";
//   CheckRating    shows the incentive-rating panel when the promotion feed
//                  stored "CanshowCustomPopup" = "YES" (exactly);
//   IncentiveRate  the panel's rate button: the store page, "AlreadyRated",
//                  1000 into "coincollected" (not the coin balance).
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "promo/FeedParser.h"

class Rating : public engine::Component {
 public:
  static constexpr const char* kFeedUrlSetting = "rating.feed_url";

  std::string serverUrl;  // from the settings; empty: nothing is fetched
  promo::FeedDictionary ratingDictionary;

  void Awake() override;
  void Start() override;
  engine::Routine startRatting(std::string url);
  // The promotion feed's format and parsing.
  static engine::Result<promo::FeedDictionary> manipulateXMLString(std::string_view xmlFile) {
    return promo::manipulateXMLString(xmlFile);
  }
};

class CheckRating : public engine::Component {
 public:
  engine::Ref<engine::GameObject> incentiveRating;
  void Start() override;
};

class IncentiveRate : public engine::Component {
 public:
  static constexpr const char* kStorePageSetting = "rating.store_page";
  static constexpr int kReward = 1000;

  void Clicked();
  // The setting, or the game's own page in the store when it is empty.
  static std::string StorePage();
};

namespace frontend {
void DeclareRatingSettings();
}  // namespace frontend

namespace frontend {
void BindRatingTypes();
}  // namespace frontend
