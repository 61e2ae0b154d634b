#include "platform/physics/ContactDispatch.h"

#include "platform/engine/GameObject.h"

namespace engine::ContactDispatch {

namespace {
// Collected first: a handler may add or destroy components.
template <typename Send>
void ToEveryComponent(GameObject* object, Send&& send) {
  if (!object || object->IsDestroyed()) return;
  for (Component* component : object->AllComponents())
    if (!component->IsDestroyed()) send(*component);
}
}  // namespace

void Trigger(ContactPhase phase, Collider& volume, Collider& other) {
  Ref<Collider> volumeRef(&volume), otherRef(&other);
  auto deliver = [phase](GameObject* to, Collider& about) {
    ToEveryComponent(to, [&](Component& c) {
      switch (phase) {
        case ContactPhase::Enter: c.OnTriggerEnter(about); break;
        case ContactPhase::Stay: c.OnTriggerStay(about); break;
        case ContactPhase::Exit: c.OnTriggerExit(about); break;
      }
    });
  };
  deliver(volume.gameObject(), other);
  if (otherRef && volumeRef) deliver(other.gameObject(), volume);
}

void Solid(ContactPhase phase, Collider& a, Collider& b, const Vector3& relativeVelocity) {
  Ref<Collider> aRef(&a), bRef(&b);
  auto deliver = [phase](GameObject* to, const Collision& collision) {
    ToEveryComponent(to, [&](Component& c) {
      switch (phase) {
        case ContactPhase::Enter: c.OnCollisionEnter(collision); break;
        case ContactPhase::Stay: c.OnCollisionStay(collision); break;
        case ContactPhase::Exit: c.OnCollisionExit(collision); break;
      }
    });
  };
  deliver(a.gameObject(), Collision{b.gameObject(), &b, relativeVelocity});
  if (aRef && bRef) deliver(b.gameObject(), Collision{a.gameObject(), &a, -relativeVelocity});
}

}  // namespace engine::ContactDispatch
