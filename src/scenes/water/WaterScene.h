// The water scene "Water": an ocean that mirrors the world, a sandy shore,
// a bright beacon above the water, the sun, a free camera and the tuning
// overlay.
#pragma once

#include <memory>

namespace engine {
class SceneManager;
class Shader;
}  // namespace engine

namespace scenes {

inline constexpr const char* kWaterScene = "Water";

// The ocean's shader: opaque or transparent, with or without the reflection.
std::shared_ptr<engine::Shader> MakeOceanShader();
void BuildWaterScene();
void RegisterWaterScene(engine::SceneManager& scenes);

}  // namespace scenes
