/*
 * Fills the promotion slots from the settings and then downloads what they point to. Awake keeps
 * the first manager in instance and copies the settings. Start launches the downloads as
 * coroutines, which share _links and each wait for one request before sending the next. The two
 * status requests run only when the settings ask for the ad backend.
 */
#include "promo/cpManager.h"

#include <charconv>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/FloatChars.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/web/WebRequest.h"
#include "promo/PromoSettings.h"

engine::Ref<cpManager> cpManager::instance;

namespace {

// The whole text as one decimal number ("1.5"), as the status and version
// readings need; "0.1.0" or "abc" is none.
std::optional<float> SingleNumber(const std::string& text) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = engine::FloatFromChars(text.data(), end, value);
  // Text left over after the number counts as failure: "0.1.0" parses as 0.1 and stops before
  // ".0", so it gives none.
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

// With instance empty, the next manager to awake becomes the kept one.
void cpManager::ResetStatics() { instance = nullptr; }

void cpManager::CreatePersistent() {
  engine::GameObject* object = engine::GameObject::Create("cpManager");
  object->AddComponent<cpManager>();
}

void cpManager::ApplySettings() {
  const auto& settings = engine::Settings::Instance();
  isAdBackendCall = settings.Get<bool>(promo::kAdBackendCallSetting);
  AdsStatusLink = settings.Get<std::string>(promo::kAdsStatusUrlSetting);
  bannerAdLink = settings.Get<std::string>(promo::kBannerStatusUrlSetting);
  // Cleared first, so applying the settings again replaces the slots instead of doubling them.
  _links.clear();
  for (const auto& record : settings.GetRecords(promo::kSlotsSetting))
    _links.push_back({record.at("name"), record.at("text_url"), record.at("image_url"), std::nullopt, nullptr});
}

void cpManager::Awake() {
  // A second manager destroys its whole object and leaves before it touches the settings; Start
  // repeats the test so that a duplicate sends no requests.
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
  ApplySettings();
}

void cpManager::Start() {
  if (instance.get() != this) return;
  StartCoroutine(GetTexture());
  StartCoroutine(GetText());
  if (!isAdBackendCall) return;
  StartCoroutine(checkAdsStatus());
  StartCoroutine(checkBannerAds());
  // A version such as "0.1.0" is not one number and gives 0.
  versionID = SingleNumber(engine::Application::version()).value_or(0.0f);
}

engine::Routine cpManager::GetTexture() {
  for (size_t slot = 0; slot < _links.size(); ++slot) {
    auto request = engine::WebRequest::GetTexture(_links[slot].ImageUrl);
    co_await request->Finished();
    // The slot is checked again because _links may have been refilled during the wait. A failed
    // download leaves this slot's texture as it was, and the loop goes on.
    if (slot < _links.size() && !request->hasNetworkError()) _links[slot].CpTexture = request->texture();
  }
}

engine::Routine cpManager::GetText() {
  for (size_t slot = 0; slot < _links.size(); ++slot) {
    auto request = engine::WebRequest::Get(_links[slot].TextUrl);
    co_await request->Finished();
    if (slot >= _links.size() || request->hasNetworkError()) continue;
    engine::Debug::Log(request->text());
    _links[slot].Link = request->text();
  }
}

engine::Routine cpManager::checkAdsStatus() {
  auto request = engine::WebRequest::Get(AdsStatusLink);
  co_await request->Finished();
  engine::Debug::Log(request->text());
  getAdsStatus = request->text();
  // Text that is not a single number leaves AdsVersionID unchanged, while getAdsStatus still holds
  // the text.
  if (const auto number = SingleNumber(getAdsStatus)) AdsVersionID = *number;
}

engine::Routine cpManager::checkBannerAds() {
  auto request = engine::WebRequest::Get(bannerAdLink);
  co_await request->Finished();
  engine::Debug::Log(request->text());
  getBannerStatus = request->text();
}
