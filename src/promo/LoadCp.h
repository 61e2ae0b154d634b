// One promotion slot on a menu screen: shows the banner of record CpID of
// the promotion manager and opens its store link when tapped. It uses what
// the manager already has and fetches only what is missing; players who
// removed the ads never see it.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RawImage.h"
#include "promo/Links.h"

class LoadCp : public engine::Component {
 public:
  int CpID = 0;
  // Carries the tap button; its first child is shown with the banner.
  engine::Ref<engine::RawImage> YourRawImage;
  std::string link;  // the store link when it was already known at start

  void Start() override;
  void OpenLink();
  engine::Routine GetTextureOnline();
  engine::Routine GetTextOnline();

 private:
  // The slot's record, or null (logged) when the manager or the record is missing.
  promo::Links* Record();
  void Show(const std::shared_ptr<engine::Texture2D>& texture);
};
