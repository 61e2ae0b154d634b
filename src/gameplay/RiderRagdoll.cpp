/*
 * Swaps the seated rider for a loose figure on a hard crash, and back again. OnCollisionEnter
 * judges the hit and Throw releases the figure; Update asks TimeToReturn every frame until Return
 * puts it away. The way back relies on the local poses that Start recorded while the figure was
 * still a child of the bike.
 */
#include "gameplay/RiderRagdoll.h"

#include "gameplay/Ragdoll.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Undoes Ragdoll::GoLimp: bodies follow their parents again, colliders rest.
void Stiffen(engine::GameObject* root) {
  for (auto* body : root->GetComponents<engine::Rigidbody>()) {
    body->isKinematic = true;
    body->velocity = engine::Vector3(0, 0, 0);
    body->angularVelocity = engine::Vector3(0, 0, 0);
  }
  for (auto* collider : root->GetComponents<engine::Collider>()) collider->SetEnabled(false);
  for (auto* child : root->children()) Stiffen(child);
}

void Push(engine::GameObject* root, const engine::Vector3& velocity) {
  for (auto* body : root->GetComponents<engine::Rigidbody>())
    body->AddForce(velocity, engine::ForceMode::VelocityChange);
  for (auto* child : root->children()) Push(child, velocity);
}

}  // namespace

bool RiderRagdoll::Throws(const std::string& tag, float speed) {
  return (tag == "Vehicle" || tag == "Building") && speed >= kCrashSpeed;
}

void RiderRagdoll::Start() {
  // Has to happen before the first throw, which moves the parts; the empty test keeps a second
  // Start from adding the poses again.
  if (thrown && rest_.empty()) RememberRest(thrown.get());
}

void RiderRagdoll::RememberRest(engine::GameObject* object) {
  rest_.push_back({object->transform(), object->transform()->localPosition(), object->transform()->localRotation()});
  for (auto* child : object->children()) RememberRest(child);
}

void RiderRagdoll::OnCollisionEnter(const engine::Collision& collision) {
  if (thrownNow_ || !collision.gameObject || !bike || !bike->IsRidden()) return;
  const float speed = glm::length(collision.relativeVelocity);
  if (!Throws(collision.gameObject->tag(), speed)) return;
  // At 10 m/s of impact this is 6 m/s along the bike's heading and 3 m/s up.
  Throw(transform()->forward() * (speed * kThrowShare) + engine::Vector3(0, kThrowUp, 0));
}

void RiderRagdoll::Throw(const engine::Vector3& velocity) {
  engine::GameObject* figure = thrown.get();
  if (thrownNow_ || !figure) return;
  figure->SetParent(nullptr);  // from where it sits over the saddle, into the world
  figure->SetActive(true);
  Ragdoll::GoLimp(figure);
  // Comes after GoLimp, because a kinematic body doesn't respond to forces. VelocityChange ignores
  // mass, so light and heavy limbs leave at the same speed.
  Push(figure, velocity);
  if (seated) seated->SetActive(false);
  thrownNow_ = true;
  thrownAt_ = engine::Time::time();
  // Just a reference value: TimeToReturn takes any different count as a reset since the throw.
  resetsAtThrow_ = bike ? bike->resetCount() : 0;
}

void RiderRagdoll::Return() {
  if (!thrownNow_) return;
  thrownNow_ = false;
  if (engine::GameObject* figure = thrown.get()) {
    figure->SetActive(false);
    Stiffen(figure);
    figure->SetParent(gameObject(), false);
    // These are local poses, so they go in after the figure is back under the bike. A part
    // destroyed meanwhile is skipped.
    for (const RestPose& pose : rest_)
      if (engine::Transform* part = pose.part.get()) {
        part->SetLocalPosition(pose.position);
        part->SetLocalRotation(pose.rotation);
      }
  }
  // A rider the bike let go of for good (BikeComponents) stays gone.
  if (seated && seated->parent()) seated->SetActive(true);
}

bool RiderRagdoll::TimeToReturn() const {
  if (engine::Time::time() - thrownAt_ >= kBackAfter) return true;
  return bike && (bike->resetCount() != resetsAtThrow_ || bike->IsParked());
}

void RiderRagdoll::Update() {
  if (thrownNow_ && TimeToReturn()) Return();
}
