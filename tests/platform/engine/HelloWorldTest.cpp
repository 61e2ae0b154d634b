// The smallest complete use of the engine, as a reading aid: a scene with one
// component that moves its object every frame and says hello after a second.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

class Greeter : public engine::Component {
 public:
  float speed = 2.0f;  // units per second

  void Start() override { StartCoroutine(SayHelloLater()); }
  void Update() override { transform()->Translate({speed * engine::Time::deltaTime(), 0, 0}); }

 private:
  engine::Routine SayHelloLater() {
    co_await engine::WaitForSeconds{1.0};
    engine::Debug::Log("hello from " + gameObject()->name());
  }
};

TEST(HelloWorldTest, ASceneRunsOnTheVirtualClock) {
  auto log = std::make_shared<engine::CaptureSink>();
  engine::Logger::Instance().AddSink(log);
  engine::Engine engine;  // headless: every frame is 1/60 s
  engine.scenes().Register("Hello", [] { engine::GameObject::Create("World")->AddComponent<Greeter>(); });
  engine.scenes().LoadScene("Hello");

  for (int frame = 0; frame < 60; ++frame) engine.Frame();  // the load takes effect in the first

  auto* world = engine::FindObject("World");
  ASSERT_NE(world, nullptr);
  EXPECT_NEAR(world->transform()->position().x, 2.0f, 1e-3f);  // 60 updates of 1/60 s at 2 units/s
  EXPECT_EQ(log->CountExactly("hello from World"), 0);
  engine.Frame();  // a full second after the frame that asked
  EXPECT_EQ(log->CountExactly("hello from World"), 1);
  engine::Logger::Instance().RemoveSink(log);
}

}  // namespace
