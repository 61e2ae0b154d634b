// The directional light's depth, seen from the light over a LightSpace box:
// a depth texture the scene shader compares against (hardware filtered, so
// each lookup is already a 2x2 blend), drawn by a depth-only shader.
#pragma once

#include <memory>
#include <string>

#include "platform/render/gpu/ShaderProgram.h"

namespace engine {

class ShadowMap {
 public:
  // nullptr, reason in why, when the depth shader does not build.
  static std::unique_ptr<ShadowMap> Create(int size, std::string& why);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // New storage only when the size changes (another preset).
  void Resize(int size);
  // Binds and clears the map and its caster shader; the casters are drawn
  // after this with lightViewProjection, until End.
  void Begin(const float* lightViewProjection);
  void End() const;
  // The texture on the given unit, for the scene shader's sampler.
  void BindTexture(int unit) const;
  int size() const { return size_; }

 private:
  ShadowMap() = default;
  void Allocate();
  void Release();

  std::unique_ptr<ShaderProgram> shader_;
  int size_ = 0;
  unsigned framebuffer_ = 0, depth_ = 0;
};

}  // namespace engine
