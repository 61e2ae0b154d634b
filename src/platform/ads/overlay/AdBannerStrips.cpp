/*
 * Draws the visible banners as a pool of reusable strips. Show matches banner i to strip i, makes
 * strips as needed and hides the surplus; a press then finds its banner through the strip's index
 * and passes the ad unit to the simulation.
 */
#include "platform/ads/overlay/AdBannerStrips.h"

#include "platform/ads/overlay/AdBannerLayout.h"
#include "platform/ads/overlay/AdOverlayWidgets.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"

namespace engine::ads {

namespace {

const Color kFrame{0.12f, 0.14f, 0.2f, 1};
constexpr float kFrameWidth = 4;

}  // namespace

AdBannerStrips::AdBannerStrips(GameObject* parent) : parent_(parent) {}

void AdBannerStrips::Show(const std::vector<AdSimulation::ShownBanner>& banners) {
  for (size_t i = 0; i < banners.size(); ++i) {
    Strip& strip = StripAt(i);
    const auto& banner = banners[i];
    const Rect rect = BannerRect(banner.position, banner.size);
    PlaceAt(strip.object, rect);
    strip.art->Paint(CreativeFor(banner.adUnitId, i));
    // The art leaves a frame of 4 units on each side, so an 840x131 strip has an 832x123 picture.
    strip.art->Place({rect.width - 2 * kFrameWidth, rect.height - 2 * kFrameWidth});
    strip.shown = banner;
    strip.object->SetActive(true);
  }
  // Surplus strips are hidden but stay in the pool; inUse_ then marks where the live ones end.
  for (size_t i = banners.size(); i < strips_.size(); ++i) strips_[i].object->SetActive(false);
  inUse_ = banners.size();
}

std::vector<GameObject*> AdBannerStrips::strips() const {
  std::vector<GameObject*> objects;
  for (size_t i = 0; i < inUse_; ++i) objects.push_back(strips_[i].object);
  return objects;
}

// Strips are kept once made, so a banner shown and hidden every scene costs
// no new objects.
AdBannerStrips::Strip& AdBannerStrips::StripAt(size_t index) {
  while (strips_.size() <= index) {
    const size_t made = strips_.size();
    Strip strip;
    strip.object = AddAt(parent_, "Banner" + std::to_string(made), Rect{0, 0, 1, 1});
    AddFill(strip.object, kFrame)->cornerRadius = 8;
    // The handler captures the index, since strips_ may move its elements as it grows. It also
    // captures this object, which must stay at its address while the strip can be pressed.
    AddPress(strip.object, [this, made] { Press(made); });
    strip.art = std::make_shared<CreativeArt>(AddInset(strip.object, "Face", kFrameWidth));
    strips_.push_back(strip);
  }
  return strips_[index];
}

void AdBannerStrips::Press(size_t index) {
  // A strip beyond inUse_ still holds the banner it last showed, so its press must not be passed
  // on.
  if (index >= inUse_) return;
  const std::string why = AdSimulation::Instance().ClickBanner(strips_[index].shown.adUnitId);
  if (!why.empty()) Debug::LogWarning("Ad overlay: the banner press did nothing: " + why);
}

}  // namespace engine::ads
