// Sits on a mirror's hidden camera: a mirrored view turns every triangle's
// winding round, so face culling is inverted while that camera renders.
#pragma once

#include "platform/engine/Component.h"
#include "platform/kits/Camera.h"

namespace visual {

class ReflectionCameraControl : public engine::Component, public engine::CameraRenderListener {
 public:
  void OnPreRender() override;
  // From here on its camera draws into the shared reflection texture.
  void OnPostRender() override;
  void OnDestroy() override;
};

}  // namespace visual
