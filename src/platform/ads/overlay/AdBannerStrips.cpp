#include "platform/ads/overlay/AdBannerStrips.h"

#include "platform/ads/overlay/AdBannerLayout.h"
#include "platform/ads/overlay/AdOverlayWidgets.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"

namespace engine::ads {

namespace {

const Color kFrame{0.25f, 0.27f, 0.32f, 1};
const Color kFace{0.95f, 0.95f, 0.90f, 1};
const Color kInk{0.15f, 0.16f, 0.20f, 1};
constexpr float kFrameWidth = 5;

int LabelSize(const Rect& rect) { return rect.height >= 300 ? 56 : 40; }

}  // namespace

AdBannerStrips::AdBannerStrips(GameObject* parent) : parent_(parent) {}

void AdBannerStrips::Show(const std::vector<AdSimulation::ShownBanner>& banners) {
  for (size_t i = 0; i < banners.size(); ++i) {
    Strip& strip = StripAt(i);
    const auto& banner = banners[i];
    const Rect rect = BannerRect(banner.position, banner.size);
    PlaceAt(strip.object, rect);
    strip.label->text = BannerLabel(banner.size);
    strip.label->fontSize = LabelSize(rect);
    strip.shown = banner;
    strip.object->SetActive(true);
  }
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
    AddFill(strip.object, kFrame);
    AddPress(strip.object, [this, made] { Press(made); });
    AddFill(AddInset(strip.object, "Face", kFrameWidth), kFace);
    strip.label = AddCaption(AddStretched(strip.object, "Label"), "", 40, kInk);
    strips_.push_back(strip);
  }
  return strips_[index];
}

void AdBannerStrips::Press(size_t index) {
  if (index >= inUse_) return;
  const std::string why = AdSimulation::Instance().ClickBanner(strips_[index].shown.adUnitId);
  if (!why.empty()) Debug::LogWarning("Ad overlay: the banner press did nothing: " + why);
}

}  // namespace engine::ads
