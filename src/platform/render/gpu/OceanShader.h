// The ocean's shader, one source built four ways (its detail variants):
// opaque or see-through (_Alpha), with or without the mirrored picture
// (_ReflectionTex looked up through _ProjMatrix by projected screen
// position, mixed in by _ReflectionIntensity). Waves move the surface; a
// foam band of _ShoreLineIntensity runs along the shore line at _ShoreZ;
// far off the water fades into the horizon as the scene's fog does.
// GLSL that OpenGL ES 3.0 takes as well.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/render/gpu/ShaderProgram.h"

namespace engine {

class OceanShader {
 public:
  // nullptr (reason in why) when a variant does not build.
  static std::unique_ptr<OceanShader> Create(std::string& why);

  // The program of a variant by name ("ocean-opaque", "ocean-transparent",
  // "ocean-opaque-reflective", "ocean-transparent-reflective"); nullptr for another name.
  const ShaderProgram* Variant(const std::string& name) const;
  static bool Reflects(const std::string& name);
  static bool SeeThrough(const std::string& name);

 private:
  std::map<std::string, std::unique_ptr<ShaderProgram>> variants_;
};

}  // namespace engine
