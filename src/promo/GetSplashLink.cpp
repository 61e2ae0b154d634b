/*
 * Fetches the feed once at start, parses it and copies known keys into the preferences. The
 * address is class-wide and must be set by ApplySettings before Start runs.
 */
#include "promo/GetSplashLink.h"

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/web/WebRequest.h"
#include "promo/PromoSettings.h"
#include "state/PrefKeys.h"

std::string GetSplashLink::mainServerUrl;

void GetSplashLink::ApplySettings() {
  mainServerUrl = engine::Settings::Instance().Get<std::string>(promo::kFeedUrlSetting);
}

void GetSplashLink::ResetStatics() { mainServerUrl.clear(); }

void GetSplashLink::Start() {
  if (mainServerUrl.empty()) return;
  StartCoroutine(GetUrl(mainServerUrl));
}

engine::Routine GetSplashLink::GetUrl(std::string url) {
  // This local pointer keeps the request alive during the wait; the web service holds only a weak
  // one.
  auto request = engine::WebRequest::Get(url);
  co_await request->Finished();
  // Covers HTTP statuses from 400 up too, so an error page is never parsed as a feed.
  if (!request->error().empty()) co_return;
  auto feed = manipulateXMLString(request->text());
  if (!feed) {
    engine::Debug::LogError("promotion feed: " + feed.error() + "; nothing stored");
    co_return;
  }
  // Replaced only after a good parse; a failed fetch keeps the earlier pairs.
  ratingDictionary = std::move(feed).value();
  StoreFeed(ratingDictionary);
}

namespace {
// False (and a log line) when the feed lacks the key: storing stops there.
bool Copy(const promo::FeedDictionary& feed, const std::string& key) {
  const auto found = feed.find(key);
  if (found == feed.end()) {
    engine::Debug::LogWarning("promotion feed: no \"" + key + "\"; the values after it are not stored");
    return false;
  }
  engine::PlayerPrefs::SetString(key, found->second);
  return true;
}
}  // namespace

// If "Image3Url" is missing, everything up to "Game3Url" is stored and older preferences from
// there on stay.
void GetSplashLink::StoreFeed(const promo::FeedDictionary& feed) {
  if (!Copy(feed, std::string(PrefKeys::kCanshowCustomPopup))) return;
  for (int i = 1; i <= PrefKeys::kPromotionSlotCount; ++i) {
    if (!Copy(feed, "Game" + std::to_string(i) + "Url")) return;
    if (!Copy(feed, "Image" + std::to_string(i) + "Url")) return;
  }
}
