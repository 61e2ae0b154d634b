// The banner views a player sees, drawn as strips under one UI object: one
// strip per visible view, at its position and size, gone when the view is
// hidden or destroyed. A press on a strip opens the banner's content, as a
// tap on a phone's banner does. Each strip shows a made-up game's creative.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdSimulation.h"
#include "platform/ads/overlay/AdCreative.h"
#include "platform/engine/GameObject.h"

namespace engine {
class Text;
}  // namespace engine

namespace engine::ads {

class AdBannerStrips {
 public:
  // The strips live under `parent`, which should cover the whole canvas.
  explicit AdBannerStrips(GameObject* parent);

  void Show(const std::vector<AdSimulation::ShownBanner>& banners);
  // The strip objects in use, in the order they were shown.
  std::vector<GameObject*> strips() const;

 private:
  struct Strip {
    GameObject* object = nullptr;
    std::shared_ptr<CreativeArt> art;
    AdSimulation::ShownBanner shown;
  };
  Strip& StripAt(size_t index);
  void Press(size_t index);

  GameObject* parent_;
  std::vector<Strip> strips_;
  size_t inUse_ = 0;
};

}  // namespace engine::ads
