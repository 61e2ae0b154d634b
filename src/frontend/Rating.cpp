/*
 * Stores one entry of a downloaded feed in the player preferences, shows a panel when another
 * preference holds "YES", and handles the panel's button. The three components hold no references
 * to each other: they work through preference keys, and the key CheckRating reads is not the one
 * Rating writes. Rating reads its address in Awake, because Start already depends on it to decide
 * whether to download.
 */
#include "frontend/Rating.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/web/WebRequest.h"
#include "state/PrefKeys.h"

namespace frontend {
void DeclareRatingSettings() {
  auto& settings = engine::Settings::Instance();
  settings.Declare(Rating::kFeedUrlSetting, "", "address of the rating feed; empty: nothing is fetched");
  settings.Declare(IncentiveRate::kStorePageSetting, "",
                   "the store page the incentive-rating button opens; empty: the game's own page");
}
}  // namespace frontend

void Rating::Awake() { serverUrl = engine::Settings::Instance().Get<std::string>(kFeedUrlSetting); }

void Rating::Start() {
  if (serverUrl.empty()) return;
  StartCoroutine(startRatting(serverUrl));
}

// The url is taken by value so that the coroutine keeps its own copy across the wait. A failed
// request ends silently and an unparsable feed is logged; both leave the dictionary and the stored
// value as they were, as does a feed without the key for the stored value.
engine::Routine Rating::startRatting(std::string url) {
  auto request = engine::WebRequest::Get(url);
  co_await request->Finished();
  if (!request->error().empty()) co_return;
  auto feed = manipulateXMLString(request->text());
  if (!feed) {
    engine::Debug::LogError("rating feed: " + feed.error() + "; nothing stored");
    co_return;
  }
  ratingDictionary = std::move(feed).value();
  const auto canRate = ratingDictionary.find(std::string(PrefKeys::kCanRate));
  if (canRate != ratingDictionary.end()) engine::PlayerPrefs::SetString(PrefKeys::kCanRate, canRate->second);
}

void CheckRating::Start() {
  const std::string value = engine::PlayerPrefs::GetString(PrefKeys::kCanshowCustomPopup, "");
  engine::Debug::Log("Value : " + value);
  if (value == "YES" && incentiveRating) incentiveRating->SetActive(true);
}

std::string IncentiveRate::StorePage() {
  const std::string page = engine::Settings::Instance().Get<std::string>(kStorePageSetting);
  return page.empty() ? "market://details?id=" + engine::Application::identifier() : page;
}

void IncentiveRate::Clicked() {
  engine::Application::OpenURL(StorePage());
  engine::PlayerPrefs::SetInt(PrefKeys::kAlreadyRated, 1);
  engine::PlayerPrefs::Save();
  // Adds to whatever is stored, with an absent key counting as 0: 2500 becomes 3500.
  engine::PlayerPrefs::SetInt(PrefKeys::kCoinCollected,
                              engine::PlayerPrefs::GetInt(PrefKeys::kCoinCollected, 0) + kReward);
  engine::PlayerPrefs::Save();
  gameObject()->SetActive(false);
}
