// Sparks where the bike hits something: a pool of small bright cubes made
// once, thrown out from the point of impact, falling and shrinking for a
// fraction of a second, then put away until the next crash. Nothing is
// made or destroyed after the pool is built.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

class ImpactSparks : public engine::Component {
 public:
  static constexpr int kPoolSize = 16;
  static constexpr int kPerImpact = 8;   // at full strength
  static constexpr float kLife = 0.45f;  // seconds
  static constexpr float kSize = 0.07f;  // metres across

  engine::Color hot{1.0f, 0.78f, 0.24f};
  engine::Color warm{1.0f, 0.54f, 0.24f};

  // Makes the pool under this object, in the colours then set (once; the
  // first Emit makes it if nobody did).
  void Build();
  // Sparks at `point`, flying off round `normal`; strength 0..1.
  void Emit(const engine::Vector3& point, const engine::Vector3& normal, float strength);
  int live() const;
  engine::GameObject* spark(int index) const { return sparks_[static_cast<size_t>(index)].object.get(); }

  void Update() override;

 private:
  struct Spark {
    engine::Ref<engine::GameObject> object;
    engine::Vector3 velocity{0, 0, 0};
    float age = 0;
    bool live = false;
  };
  std::vector<Spark> sparks_;
  int next_ = 0;
  unsigned seed_ = 1;
};
