/*
 * Fans one contact out as callbacks to both sides, the first side completely before the second.
 * Within a side the collider's own object hears first, then its rigid body's object when that is a
 * different one. Handlers may destroy objects along the way, so a Ref to the collider being named
 * is tested before each message, and both Refs are tested between the sides.
 */
#include "platform/physics/ContactDispatch.h"

#include "platform/engine/CallbackGuard.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace engine::ContactDispatch {

namespace {
// Collected first: a handler may add or destroy components.
template <typename Send>
void ToEveryComponent(GameObject* object, Send&& send) {
  if (!object || object->IsDestroyed()) return;
  // Tested at the moment of sending, because an earlier handler in this same loop may have
  // destroyed a component further down the list.
  for (Component* component : object->AllComponents())
    if (!component->IsDestroyed()) send(*component);
}

// The collider's object, then its body's object when that is another one.
template <typename Send>
void ToSide(Collider& collider, Send&& send) {
  GameObject* own = collider.gameObject();
  Rigidbody* body = collider.attachedRigidbody();
  GameObject* bodyObject = body ? body->gameObject() : nullptr;
  // Taken before the first handlers run, since they may destroy the body's object; the raw pointer
  // could not tell afterwards.
  Ref<GameObject> bodyRef(bodyObject);
  ToEveryComponent(own, send);
  if (bodyObject && bodyObject != own && bodyRef) ToEveryComponent(bodyObject, send);
}

Collision CollisionWith(Collider& other, const SolidContact& contact) {
  Rigidbody* body = other.attachedRigidbody();
  return Collision{body ? body->gameObject() : other.gameObject(),
                   &other,
                   body,
                   contact.relativeVelocity,
                   contact.point,
                   contact.normal};
}

// Each message guarded on its own: one that throws is logged, the rest go.
void SendSolid(ContactPhase phase, Component& c, const Collision& collision) {
  switch (phase) {
    case ContactPhase::Enter: Guarded(&c, "OnCollisionEnter", [&] { c.OnCollisionEnter(collision); }); break;
    case ContactPhase::Stay: Guarded(&c, "OnCollisionStay", [&] { c.OnCollisionStay(collision); }); break;
    case ContactPhase::Exit: Guarded(&c, "OnCollisionExit", [&] { c.OnCollisionExit(collision); }); break;
  }
}

void SendTrigger(ContactPhase phase, Component& c, Collider& about) {
  switch (phase) {
    case ContactPhase::Enter: Guarded(&c, "OnTriggerEnter", [&] { c.OnTriggerEnter(about); }); break;
    case ContactPhase::Stay: Guarded(&c, "OnTriggerStay", [&] { c.OnTriggerStay(about); }); break;
    case ContactPhase::Exit: Guarded(&c, "OnTriggerExit", [&] { c.OnTriggerExit(about); }); break;
  }
}
}  // namespace

void Trigger(ContactPhase phase, Collider& volume, Collider& other) {
  Ref<Collider> volumeRef(&volume), otherRef(&other);
  ToSide(volume, [&](Component& c) {
    if (otherRef) SendTrigger(phase, c, other);
  });
  // The first side's handlers may have destroyed either collider, and the second side needs both:
  // one to find the receivers, one to name in the message.
  if (!otherRef || !volumeRef) return;
  ToSide(other, [&](Component& c) {
    if (volumeRef) SendTrigger(phase, c, volume);
  });
}

void Solid(ContactPhase phase, Collider& a, Collider& b, const Vector3& relativeVelocity) {
  // With just a velocity given, the point stays at the origin and the normal at its default (0, 1,
  // 0), which the second side receives as (0, -1, 0).
  Solid(phase, a, b, SolidContact{relativeVelocity});
}

void Solid(ContactPhase phase, Collider& a, Collider& b, const SolidContact& contact) {
  Ref<Collider> aRef(&a), bRef(&b);
  const Collision aboutB = CollisionWith(b, contact);
  ToSide(a, [&](Component& c) {
    if (bRef) SendSolid(phase, c, aboutB);
  });
  if (!aRef || !bRef) return;
  // The second side sees the contact reversed: a relative velocity of (3, 0, 0) becomes (-3, 0, 0)
  // and the normal flips, while the point is shared.
  const SolidContact mirrored{-contact.relativeVelocity, contact.point, -contact.normal};
  // Built after the first side's handlers have run, so it names the body that a belongs to by
  // then.
  const Collision aboutA = CollisionWith(a, mirrored);
  ToSide(b, [&](Component& c) {
    if (aRef) SendSolid(phase, c, aboutA);
  });
}

}  // namespace engine::ContactDispatch
