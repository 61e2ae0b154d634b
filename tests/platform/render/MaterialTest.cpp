// Material properties and a shader's detail limit choosing a variant.
#include <gtest/gtest.h>

#include "platform/render/Material.h"

namespace engine {
namespace {

TEST(MaterialTest, TheDetailLimitPicksTheMostDetailedVariantWithinIt) {
  // The variants are listed out of order, so picking by place in the list instead of by detail
  // would fail.
  Shader shader("Ocean", {{100, "a"}, {250, "d"}, {150, "b"}, {200, "c"}});
  struct Case {
    int limit;
    const char* variant;
  };
  // A limit equal to a variant's level admits it, while 249 just misses 250 and falls back to 200,
  // variant c.
  for (Case c : {Case{Shader::kNoLimit, "d"}, Case{250, "d"}, Case{249, "c"}, Case{150, "b"}, Case{100, "a"}}) {
    shader.maximumLOD = c.limit;
    ASSERT_NE(shader.ActiveVariant(), nullptr) << c.limit;
    EXPECT_EQ(shader.ActiveVariant()->name, c.variant) << c.limit;
  }
  shader.maximumLOD = 99;
  EXPECT_EQ(shader.ActiveVariant(), nullptr) << "nothing fits";
}

TEST(MaterialTest, NamedPropertiesKeepTheirValuesAndUnsetOnesReadEmpty) {
  Material material;
  EXPECT_FLOAT_EQ(material.GetFloat("_Alpha"), 0);
  // An unset float reads 0, so only HasFloat can tell it from one set to 0.
  EXPECT_FALSE(material.HasFloat("_Alpha"));
  EXPECT_EQ(material.GetMatrix("_ProjMatrix"), Matrix4(1));
  material.SetFloat("_Alpha", 0.7f);
  material.SetColor("_Tint", {1, 0, 0, 1});
  auto texture = std::make_shared<Texture2D>(2, 2, "t");
  material.SetTexture("_ReflectionTex", texture);
  // Has 2 on the diagonal, so it cannot be mistaken for the identity that an unset matrix reads
  // as.
  Matrix4 m(2);
  material.SetMatrix("_ProjMatrix", m);
  EXPECT_FLOAT_EQ(material.GetFloat("_Alpha"), 0.7f);
  EXPECT_EQ(material.GetColor("_Tint"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(material.GetTexture("_ReflectionTex"), texture);
  EXPECT_EQ(material.GetMatrix("_ProjMatrix"), m);
  EXPECT_EQ(material.GetTexture("_Other"), nullptr);
}

}  // namespace
}  // namespace engine
