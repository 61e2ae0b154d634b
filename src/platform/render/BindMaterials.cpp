/*
 * Registers the LightType enum and the Shader, Material and Light classes with the reflection
 * registry. Each class is handed over with a function that fills in its binder: plain data goes in
 * by member pointer, while computed values and calls go through lambdas taking the object as
 * `self`.
 */
#include "platform/render/BindMaterials.h"

#include "platform/engine/Reflection.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"

namespace engine {

namespace {

void BindShader(ClassBinder<Shader>& b) {
  b.Field("name", &Shader::name);
  b.Field("maximumLOD", &Shader::maximumLOD);
  // A shader with no active variant reads as an empty string, since the variant pointer may be
  // null.
  b.Property("activeVariant", [](Shader& self) {
    const ShaderVariant* variant = self.ActiveVariant();
    return variant ? variant->name : std::string();
  });
}

void BindMaterial(ClassBinder<Material>& b) {
  b.Field("name", &Material::name);
  b.Property("shader", [](Material& self) { return self.shader.get(); });
  b.Op("GetFloat", [](Material& self, std::string property) { return self.GetFloat(property); });
  b.Op("SetFloat", [](Material& self, std::string property, float value) { self.SetFloat(property, value); });
}

void BindLight(ClassBinder<Light>& b) {
  b.Field("type", &Light::type);
  b.Field("color", &Light::color);
  b.Field("intensity", &Light::intensity);
}

}  // namespace

void BindMaterialTypes() {
  auto& registry = Registry::Instance();
  registry.Enum<LightType>("LightType",
                           {{"Directional", LightType::Directional}, {"Point", LightType::Point}, {"Spot", LightType::Spot}});
  registry.Class<Shader>("Shader", BindShader);
  registry.Class<Material>("Material", BindMaterial);
  registry.Class<Light>("Light", BindLight);
}

}  // namespace engine
