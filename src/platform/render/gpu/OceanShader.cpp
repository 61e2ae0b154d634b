/*
 * Holds the water's GLSL and builds it on demand into one of four programs, which differ only in
 * the defines put before the shared source. The vertex stage moves the surface and works out the
 * mirror lookup; the fragment stage layers light, reflection, foam and fog in that order, so fog
 * covers the rest.
 */
#include "platform/render/gpu/OceanShader.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/Log.h"

namespace engine {

namespace {

// The normal follows from the wave: the slope of 0.12 * sin(0.35 x) is 0.042 * cos, rounded to
// 0.04, and 0.12 * 0.27 gives the 0.03 along z. A change to the height or to the factors on x and
// z needs these two changed as well.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;  // the unit plane, object space
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uScale;
uniform mat4 _ProjMatrix;
uniform float uTime;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vProj;
out float vDepth;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  float a = world.x * 0.35 + uTime * 1.3;
  float b = world.z * 0.27 - uTime * 0.9;
  vNormal = normalize(vec3(-0.04 * cos(a), 1.0, -0.03 * cos(b)));
  // The screen lookup uses the flat surface, as the mirror was cut there.
  vProj = _ProjMatrix * vec4(world.xyz * uScale, 1.0);
  world.y += 0.12 * (sin(a) + sin(b));
  vWorld = world.xyz;
  gl_Position = uViewProjection * world;
  vDepth = gl_Position.w;
}
)";

// The foam is strongest where fromShore is 0 and gone 2.5 units to either side, while the swash
// shifts that line by 0 to 1 unit. At an intensity of 1 it mixes in at most 18 percent white. The
// fog's last step is a smooth curve: 0.25 becomes about 0.16, and 0.5 stays 0.5.
constexpr const char* kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vProj;
uniform vec4 uColor;
uniform vec3 uLightColor;
uniform vec3 uTowardsLight;
uniform float uTime;
uniform float _Alpha;
uniform float _ReflectionIntensity;
uniform float _ShoreLineIntensity;
uniform float _ShoreZ;
uniform highp vec2 uFog;  // scale and offset: the eye's depth to 0..1
uniform vec3 uFogColor;
in highp float vDepth;
#ifdef REFLECTION
uniform sampler2D _ReflectionTex;
#endif
out vec4 outColor;
void main() {
  vec3 n = normalize(vNormal);
  float diffuse = 0.6 + 0.4 * max(dot(n, uTowardsLight), 0.0);
  vec3 water = uColor.rgb * diffuse * uLightColor;
#ifdef REFLECTION
  vec2 uv = vProj.xy / vProj.w + n.xz * 0.15;
  water = mix(water, texture(_ReflectionTex, uv).rgb, clamp(_ReflectionIntensity, 0.0, 1.0));
#endif
  float swash = 0.5 + 0.5 * sin(vWorld.x * 0.6 + uTime * 1.7);
  float fromShore = _ShoreZ - vWorld.z - swash;
  float band = 1.0 - smoothstep(0.0, 2.5, abs(fromShore));
  water = mix(water, vec3(1.0), clamp(band * _ShoreLineIntensity * 0.18, 0.0, 1.0));
  // Into the horizon as the town's ground fades, so the far sea has no edge.
  float fog = clamp(vDepth * uFog.x + uFog.y, 0.0, 1.0);
  water = mix(water, uFogColor, fog * fog * (3.0 - 2.0 * fog));
#ifdef TRANSPARENT
  outColor = vec4(water, clamp(_Alpha, 0.0, 1.0));
#else
  outColor = vec4(water, 1.0);
#endif
}
)";

struct VariantDefines {
  const char* name;
  const char* defines;
};
// The names do double duty: Reflects and SeeThrough search them for "reflective" and
// "transparent", so a name must contain those words exactly when its defines include REFLECTION or
// TRANSPARENT.
constexpr VariantDefines kVariants[] = {
    {"ocean-opaque", ""},
    {"ocean-transparent", "#define TRANSPARENT\n"},
    {"ocean-opaque-reflective", "#define REFLECTION\n"},
    {"ocean-transparent-reflective", "#define TRANSPARENT\n#define REFLECTION\n"},
};

}  // namespace

const ShaderProgram* OceanShader::Variant(const std::string& name) {
  auto found = variants_.find(name);
  if (found != variants_.end()) return found->second.get();
  const auto* variant = std::find_if(std::begin(kVariants), std::end(kVariants),
                                     [&](const VariantDefines& known) { return name == known.name; });
  // Unknown names leave before the map is touched, so they add no entry to it.
  if (variant == std::end(kVariants)) return nullptr;
  std::string why;
  const std::string defines = variant->defines;
  // The entry exists before the build, so a failure leaves a nullptr there that the lookup above
  // finds next time, without building or logging again.
  auto& program = variants_[name];
  program = ShaderProgram::Build(defines + kVertex, defines + kFragment, why);
  if (!program)
    Debug::LogError("render: the ocean's " + name + " does not build (" + why + "); its surfaces are not drawn");
  return program.get();
}

bool OceanShader::Reflects(const std::string& name) { return name.find("reflective") != std::string::npos; }
bool OceanShader::SeeThrough(const std::string& name) { return name.find("transparent") != std::string::npos; }

}  // namespace engine
