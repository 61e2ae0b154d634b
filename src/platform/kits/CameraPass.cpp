/*
 * Stays hooked into the engine for its lifetime; cameras are rechecked because an earlier one's
 * hooks may disable them.
 */
#include "platform/kits/CameraPass.h"

namespace engine {

CameraPass::CameraPass(Engine& engine) : engine_(engine) { engine_.AddHook(this); }

CameraPass::~CameraPass() { engine_.RemoveHook(this); }

void CameraPass::Render() {
  for (Camera* camera : Camera::AllByDepth())
    if (camera->isActiveAndEnabled()) camera->Render(draw_);
}

}  // namespace engine
