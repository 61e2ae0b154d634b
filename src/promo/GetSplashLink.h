// Fetches the promotion feed when its scene starts and copies its flags and
// addresses into the preference store: "CanshowCustomPopup", then Game1Url,
// Image1Url ... Game7Url, Image7Url. Storing stops at the first key the
// feed lacks; a feed that does not parse stores nothing.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "promo/FeedParser.h"

class GetSplashLink : public engine::Component {
 public:
  // The feed's address (the settings' promo.feed_url); empty: nothing is fetched.
  static std::string mainServerUrl;

  promo::FeedDictionary ratingDictionary;

  void Start() override;
  engine::Routine GetUrl(std::string url);

  static engine::Result<promo::FeedDictionary> manipulateXMLString(std::string_view xmlFile) {
    return promo::manipulateXMLString(xmlFile);
  }
  // Copies the feed's values into the preference store, in order, up to the
  // first missing key.
  static void StoreFeed(const promo::FeedDictionary& feed);

  static void ApplySettings();
  static void ResetStatics();
};
