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

// A variant is built the first time it is asked for: the driver keeps about
// 0.9 MiB for each linked program, and a sea draws one or two of the four.
class OceanShader {
 public:
  // The program of a variant by name ("ocean-opaque", "ocean-transparent",
  // "ocean-opaque-reflective", "ocean-transparent-reflective"); nullptr for
  // another name, or (logged once) when the variant does not build.
  const ShaderProgram* Variant(const std::string& name);
  static bool Reflects(const std::string& name);
  static bool SeeThrough(const std::string& name);

 private:
  // A variant that did not build stays here as nullptr, so it is tried once.
  std::map<std::string, std::unique_ptr<ShaderProgram>> variants_;
};

}  // namespace engine
