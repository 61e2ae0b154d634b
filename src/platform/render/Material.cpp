/*
 * Stores material properties in one map per type and picks a shader's variant by detail level. The
 * constructor's sort is what lets ActiveVariant stop at the first fit.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <utility>

#include "platform/engine/MeshRenderer.h"

namespace engine {

Shader::Shader(std::string name, std::vector<ShaderVariant> variants)
    : name(std::move(name)), variants_(std::move(variants)) {
  // Stable, so among variants of equal lod the one given first wins.
  std::stable_sort(variants_.begin(), variants_.end(),
                   [](const ShaderVariant& a, const ShaderVariant& b) { return a.lod > b.lod; });
}

const ShaderVariant* Shader::ActiveVariant() const {
  // With lods 300, 200 and 100, a limit of 250 picks 200 and a limit of 50 picks none.
  for (const auto& variant : variants_)
    if (maximumLOD == kNoLimit || variant.lod <= maximumLOD) return &variant;
  return nullptr;
}

Material::Material(std::shared_ptr<Shader> shader, std::string name) : name(std::move(name)), shader(std::move(shader)) {}

namespace {
template <typename Map, typename T>
T Lookup(const Map& map, const std::string& key, T fallback) {
  // Uses find, not operator[], so reading an unset property does not add it and HasFloat stays
  // false.
  auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}
}  // namespace

float Material::GetFloat(const std::string& property) const { return Lookup(floats_, property, 0.0f); }
Color Material::GetColor(const std::string& property) const { return Lookup(colors_, property, Color{0, 0, 0, 0}); }
std::shared_ptr<Texture2D> Material::GetTexture(const std::string& property) const {
  return Lookup(textures_, property, std::shared_ptr<Texture2D>());
}
Matrix4 Material::GetMatrix(const std::string& property) const { return Lookup(matrices_, property, Matrix4(1)); }

bool DrawnByItsMaterial(const MeshRenderer& mesh) { return mesh.sharedMaterial && mesh.sharedMaterial->shader; }

}  // namespace engine
