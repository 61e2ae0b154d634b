// A headless engine with a physics world, helpers that build boxes of each
// kind, and a probe that notes every contact message with the physics step
// it arrived in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace physics_test {

// Gives the physics tests a fresh engine and world, short ways to build objects in them, and a way
// to record contacts. A test places its objects, attaches probes, calls Steps to run the engine,
// then asks the probes what was heard and when. Probes and Steps read the same step counter in the
// world, so recorded numbers can be compared with the steps a test has run.
enum class Kind { Static, Kinematic, Dynamic };

// One contact message: "TriggerEnter other@3".
struct Heard {
  // The handler's name without its leading "On"; Count and Steps match it exactly.
  std::string what;
  std::string other;
  uint64_t step;
};

class ContactProbe : public engine::Component {
 public:
  // Keeps only a pointer, so the world must outlive any message the probe receives.
  explicit ContactProbe(const engine::PhysicsWorld* world) : world_(world) {}

  void OnCollisionEnter(const engine::Collision& c) override { Note("CollisionEnter", c.gameObject); }
  void OnCollisionStay(const engine::Collision& c) override { Note("CollisionStay", c.gameObject); }
  void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c.gameObject); }
  void OnTriggerEnter(engine::Collider& c) override { Note("TriggerEnter", c.gameObject()); }
  void OnTriggerStay(engine::Collider& c) override { Note("TriggerStay", c.gameObject()); }
  void OnTriggerExit(engine::Collider& c) override { Note("TriggerExit", c.gameObject()); }

  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& h : heard) n += h.what == what;
    return n;
  }
  std::vector<uint64_t> Steps(const std::string& what) const {
    std::vector<uint64_t> steps;
    for (const auto& h : heard)
      if (h.what == what) steps.push_back(h.step);
    return steps;
  }

  // In order of arrival, which lets a test read the first entry or check the total.
  std::vector<Heard> heard;
  engine::Collision lastCollision;

 private:
  void Note(const char* what, const engine::GameObject* other) {
    // The name is copied at once, so the entry stays readable after the other object is gone.
    heard.push_back({what, other ? other->name() : "none", world_->stats().steps});
  }
  const engine::PhysicsWorld* world_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  // Runs 1/60 s frames until n more physics steps have happened.
  void Steps(int n) {
    // Counts steps, not frames: a 1/60 s frame is shorter than a 0.02 s step, so some frames run
    // no step. Sixty frames hold about 50 steps.
    const uint64_t target = world.stats().steps + static_cast<uint64_t>(n);
    while (world.stats().steps < target) engine.Frame();
  }

  engine::GameObject* Object(const std::string& name, const engine::Vector3& position, Kind kind,
                             engine::GameObject* parent = nullptr) {
    auto* object = engine::GameObject::Create(name, parent);
    object->transform()->SetPosition(position);
    // Static means having no Rigidbody at all, so Body returns null for such an object.
    if (kind != Kind::Static) {
      auto* body = object->AddComponent<engine::Rigidbody>();
      body->isKinematic = kind == Kind::Kinematic;
    }
    return object;
  }

  engine::BoxCollider* AddBox(engine::GameObject* object, const engine::Vector3& size, bool trigger = false) {
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
  }

  engine::GameObject* Box(const std::string& name, const engine::Vector3& position, const engine::Vector3& size,
                          Kind kind, bool trigger = false) {
    auto* object = Object(name, position, kind);
    AddBox(object, size, trigger);
    return object;
  }

  ContactProbe* Probe(engine::GameObject* object) { return object->AddComponent<ContactProbe>(&world); }

  static engine::Rigidbody* Body(engine::GameObject* object) { return object->GetComponent<engine::Rigidbody>(); }

  engine::Engine engine;
  // Declared after the engine it refers to, so it is built after it and destroyed before it.
  engine::PhysicsWorld world{engine};
};

}  // namespace physics_test
