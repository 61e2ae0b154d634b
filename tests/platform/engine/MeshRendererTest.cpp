// The renderer's data as scenes and scenarios reach it by name.
#include <gtest/gtest.h>

#include "platform/engine/BindRender.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Reflection.h"

namespace {

using engine::MeshRenderer;
using engine::PrimitiveShape;
using engine::Value;

// Writes go through the bound names and are checked on the renderer's own fields, so a name tied
// to the wrong field is noticed.
TEST(MeshRendererTest, ShapeColourMaterialAndEnabledAreBoundByName) {
  engine::BindEngineTypes();
  engine::BindRenderTypes();
  engine::Engine engine;
  auto* renderer = engine::GameObject::Create("Crate")->AddComponent<MeshRenderer>();
  const Value target(renderer);

  // A new renderer is a cube, and an enum value is described with its type's name in front,
  // although a write takes the bare member name.
  EXPECT_EQ(engine::GetMember(target, "shape").value().Describe(), "PrimitiveShape.Cube");
  ASSERT_TRUE(engine::SetMember(target, "shape", Value("Capsule")).ok());
  EXPECT_EQ(renderer->shape, PrimitiveShape::Capsule);
  // An unknown name must be refused without touching the field, so the Capsule written before is
  // still there afterwards.
  EXPECT_FALSE(engine::SetMember(target, "shape", Value("Teapot")).ok()) << "no such shape";
  EXPECT_EQ(renderer->shape, PrimitiveShape::Capsule);

  ASSERT_TRUE(engine::SetMember(target, "color", Value(engine::Color{0.5f, 0.25f, 0, 1})).ok());
  EXPECT_EQ(renderer->color, (engine::Color{0.5f, 0.25f, 0, 1}));
  ASSERT_TRUE(engine::SetMember(target, "material", Value("Brick")).ok());
  EXPECT_EQ(renderer->material, "Brick");
  ASSERT_TRUE(engine::SetMember(target, "enabled", Value(false)).ok());
  EXPECT_FALSE(renderer->enabled());
  EXPECT_TRUE(engine::IsInstanceOf(renderer, "MeshRenderer"));
}

}  // namespace
