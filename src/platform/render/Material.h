// Materials and shaders as game code sets them: named properties (float,
// colour, texture, 4x4 matrix) that a shader reads, and a shader's detail
// limit picking one of its variants. Both are reflected objects on no game
// object, so scenario files can walk into them (`oceanMaterial.shader.maximumLOD`).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Texture2D.h"

namespace engine {

struct ShaderVariant {
  int lod = 0;       // the detail level it needs
  std::string name;  // what the renderer builds for it
};

class Shader : public Component {
 public:
  static constexpr int kNoLimit = -1;

  explicit Shader(std::string name = {}, std::vector<ShaderVariant> variants = {});

  std::string name;
  int maximumLOD = kNoLimit;  // variants above it are left out

  const std::vector<ShaderVariant>& variants() const { return variants_; }
  // The most detailed variant within maximumLOD; nullptr when none fits.
  const ShaderVariant* ActiveVariant() const;

 private:
  std::vector<ShaderVariant> variants_;
};

class Material : public Component {
 public:
  explicit Material(std::shared_ptr<Shader> shader = nullptr, std::string name = {});

  std::string name;
  std::shared_ptr<Shader> shader;

  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  void SetColor(const std::string& property, Color value) { colors_[property] = value; }
  void SetTexture(const std::string& property, std::shared_ptr<Texture2D> value) {
    textures_[property] = std::move(value);
  }
  void SetMatrix(const std::string& property, const Matrix4& value) { matrices_[property] = value; }

  // Unset properties read 0, black, none and identity.
  float GetFloat(const std::string& property) const;
  Color GetColor(const std::string& property) const;
  std::shared_ptr<Texture2D> GetTexture(const std::string& property) const;
  Matrix4 GetMatrix(const std::string& property) const;
  bool HasFloat(const std::string& property) const { return floats_.count(property) > 0; }

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, std::shared_ptr<Texture2D>> textures_;
  std::map<std::string, Matrix4> matrices_;
};

class MeshRenderer;

// A mesh whose shared material has a shader is drawn by that shader's own
// pass (the ocean's), not by the scene's plain one.
bool DrawnByItsMaterial(const MeshRenderer& mesh);

}  // namespace engine
