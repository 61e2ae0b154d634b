/*
 * Throws bursts of small cubes out of an impact and lets them fall and shrink away. Emit takes
 * slots in turn from a pool that Build fills on first use, so later bursts create no objects;
 * Update moves the live ones and switches each off at the end of its life.
 */
#include "gameplay/ImpactSparks.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {
constexpr float kGravity = 9.81f;
constexpr float kSpeed = 6.0f;  // m/s out of the wall at full strength

// A small fixed sequence in -1..1, so every crash looks a little different
// and every run the same.
float Jitter(unsigned& seed) {
  // Unsigned arithmetic wraps modulo 2^32. The top 24 bits, 0 to 2^24 - 1, divided by 2^23 give 0
  // to just under 2, which the - 1 shifts into range.
  seed = seed * 1664525u + 1013904223u;
  return static_cast<float>(seed >> 8) / static_cast<float>(1u << 23) - 1.0f;
}
}  // namespace

void ImpactSparks::Build() {
  if (!sparks_.empty()) return;
  sparks_.resize(kPoolSize);
  for (int i = 0; i < kPoolSize; ++i) {
    engine::GameObject* object = engine::GameObject::Create("Spark", gameObject());
    object->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Cube, i % 2 ? hot : warm);
    object->transform()->SetLocalScale(engine::Vector3(kSize));
    object->SetActive(false);
    sparks_[static_cast<size_t>(i)].object = object;
  }
}

void ImpactSparks::Emit(const engine::Vector3& point, const engine::Vector3& normal, float strength) {
  Build();
  const float share = std::clamp(strength, 0.0f, 1.0f);
  const int count = std::max(1, static_cast<int>(std::round(kPerImpact * share)));
  // A normal too short to normalize counts as straight up.
  const engine::Vector3 out = glm::length(normal) > 1e-4f ? glm::normalize(normal) : engine::Vector3(0, 1, 0);
  for (int k = 0; k < count; ++k) {
    Spark& spark = sparks_[static_cast<size_t>(next_)];
    // Once the ring comes round, the oldest spark is relaunched even if still in flight.
    next_ = (next_ + 1) % kPoolSize;
    const engine::Vector3 spread(Jitter(seed_), std::abs(Jitter(seed_)) + 0.5f, Jitter(seed_));
    spark.velocity = (out + spread * 0.8f) * (kSpeed * (0.5f + 0.5f * share));
    spark.age = 0;
    spark.live = true;
    spark.object->transform()->SetPosition(point);
    // Update has shrunk a reused spark, so its size is set anew.
    spark.object->transform()->SetLocalScale(engine::Vector3(kSize));
    spark.object->SetActive(true);
  }
}

int ImpactSparks::live() const {
  return static_cast<int>(std::count_if(sparks_.begin(), sparks_.end(), [](const Spark& s) { return s.live; }));
}

void ImpactSparks::Update() {
  const float seconds = engine::Time::deltaTime();
  for (Spark& spark : sparks_) {
    if (!spark.live || !spark.object) continue;
    spark.age += seconds;
    // Retired before the scale below could reach 0 or turn negative; at half of kLife a spark is
    // half of kSize.
    if (spark.age >= kLife) {
      spark.live = false;
      spark.object->SetActive(false);
      continue;
    }
    spark.velocity.y -= kGravity * seconds;
    engine::Transform* at = spark.object->transform();
    at->SetPosition(at->position() + spark.velocity * seconds);
    at->SetLocalScale(engine::Vector3(kSize * (1.0f - spark.age / kLife)));
  }
}
