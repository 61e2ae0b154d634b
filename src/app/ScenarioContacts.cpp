/*
 * Plays contacts between the player and a named object without having to steer them together: it
 * finds both colliders and hands the pair to ContactDispatch. Run parses the command; enter and
 * exit are dispatched at once, while solid and stay also run engine frames until enough physics
 * steps have passed. entered_ remembers the volume of each enter, so that a later stay or exit
 * reaches the same one even if a search would now pick another.
 */
#include "app/ScenarioContacts.h"

#include <string>

#include "app/ScenarioArgs.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Value.h"
#include "platform/physics/ContactDispatch.h"

namespace app {

using engine::Collider;
using engine::ContactPhase;
using engine::Failure;
using engine::Result;

namespace {
// WHO may be a tag or a component class; when no class has that name, `type` is null and only the
// tag counts.
bool Matches(const engine::GameObject& object, const std::string& who, const engine::ClassInfo* type) {
  if (object.CompareTag(who)) return true;
  if (!type) return false;
  for (auto* component : object.AllComponents())
    if (type->IsInstance(component)) return true;
  return false;
}

Collider* ColliderOf(const engine::GameObject& object, bool trigger) {
  for (auto* collider : object.GetComponents<Collider>())
    if (collider->isTrigger == trigger) return collider;
  return nullptr;
}

// Sends the trigger-stay of one pair at every physics step, and counts steps.
class StayHook : public engine::FrameHook {
 public:
  // Both may be null: a solid contact uses the hook only to count steps.
  StayHook(Collider* volume, Collider* player) : volume_(volume), player_(player) {}
  void FixedStep(double) override {
    // Counted even when no stay is sent, because RunUntilPhysicsSteps waits on this number.
    ++steps;
    if (volume_ && player_ && volume_->gameObject()->activeInHierarchy())
      engine::ContactDispatch::Trigger(ContactPhase::Stay, *volume_, *player_);
  }
  int steps = 0;

 private:
  engine::Ref<Collider> volume_;
  engine::Ref<Collider> player_;
};
}  // namespace

// The first active object tagged "Player" decides. Its solid collider is preferred over a trigger,
// and if it has none at all the search fails without trying another object.
Result<Collider*> ContactDriver::PlayerCollider() const {
  for (const auto& object : engine_.objects()) {
    if (!object->activeInHierarchy() || object->IsDestroyed() || !object->CompareTag("Player")) continue;
    if (auto* solid = ColliderOf(*object, false)) return solid;
    if (auto* any = object->GetComponent<Collider>()) return any;
    return Failure{"the player's bike '" + object->name() + "' has no collider"};
  }
  return Failure{"there is no active object tagged \"Player\""};
}

// A matching object without a collider of the wanted kind is passed over and the search goes on.
Collider* ContactDriver::FindVolume(const std::string& who, bool trigger) const {
  const engine::ClassInfo* type = engine::Registry::Instance().FindClass(who);
  for (const auto& object : engine_.objects()) {
    if (!object->activeInHierarchy() || object->IsDestroyed() || !Matches(*object, who, type)) continue;
    if (auto* collider = ColliderOf(*object, trigger)) return collider;
  }
  return nullptr;
}

Result<void> ContactDriver::Run(const std::vector<Token>& args) {
  if (args.size() < 2) return Failure{"usage: contact WHO solid | enter | stay [N] | exit"};
  const std::string& who = args[0].text;
  const std::string& kind = args[1].text;
  auto player = PlayerCollider();
  if (!player) return Failure{player.error()};

  if (kind == "solid" && args.size() == 2) return Solid(who, *player.value());

  const bool known = kind == "enter" || kind == "exit" || (kind == "stay" && args.size() <= 3);
  // Only stay takes a third word: `stay 3` passes, `enter 3` does not.
  if (!known || (kind != "stay" && args.size() != 2))
    return Failure{"usage: contact WHO solid | enter | stay [N] | exit"};

  Collider* volume = nullptr;
  // An enter searches afresh; stay and exit first try the remembered volume and search only if it
  // is gone.
  if (kind != "enter")
    if (auto it = entered_.find(who); it != entered_.end() && it->second) volume = it->second.get();
  if (!volume) volume = FindVolume(who, true);
  if (!volume) {
    if (kind == "stay") return {};  // the volume went away: the stay is over
    return Failure{"no active trigger volume '" + who + "' (by tag or component type)"};
  }

  if (kind == "enter") {
    entered_[who] = volume;
    engine::ContactDispatch::Trigger(ContactPhase::Enter, *volume, *player.value());
    return {};
  }
  if (kind == "exit") {
    // Forgotten, so the next stay or exit for this name searches again.
    entered_.erase(who);
    engine::ContactDispatch::Trigger(ContactPhase::Exit, *volume, *player.value());
    return {};
  }
  int steps = 1;
  if (args.size() == 3) {
    auto n = CountArg(args[2], "stay step count", 1);
    if (!n) return Failure{n.error()};
    steps = n.value();
  }
  return Stay(*volume, *player.value(), steps);
}

Result<void> ContactDriver::Solid(const std::string& who, Collider& player) {
  Collider* other = FindVolume(who, false);
  if (!other) {
    // Nothing of that kind in the scene: a stand-in takes the hit.
    auto* object = engine::GameObject::Create(who);
    object->SetTag(who);
    other = object->AddComponent<Collider>();
  }
  // Handlers and the frames below may destroy either object, so the exit is sent only if both
  // handles still hold.
  engine::Ref<Collider> otherRef(other), playerRef(&player);
  engine::ContactDispatch::Solid(ContactPhase::Enter, player, *other);
  if (engine_.time().timeScale <= 0) return Failure{"no physics step runs at time scale 0"};
  auto ran = RunUntilPhysicsSteps(1, nullptr, nullptr);
  // Sent even when the step did not come, so the contact is not left open; the failure is returned
  // afterwards.
  if (otherRef && playerRef) engine::ContactDispatch::Solid(ContactPhase::Exit, player, *other);
  return ran;
}

Result<void> ContactDriver::Stay(Collider& volume, Collider& player, int steps) {
  // Refused at once rather than after the whole frame budget is spent.
  if (engine_.time().timeScale <= 0) return Failure{"no physics step runs at time scale 0"};
  return RunUntilPhysicsSteps(steps, &volume, &player);
}

// Runs frames until the hook has counted enough steps. The budget grows with the request: 1 step
// may take 1600 frames, 10 steps 7000.
Result<void> ContactDriver::RunUntilPhysicsSteps(int steps, Collider* volume, Collider* player) {
  // Enough for time scales down to about 0.002 at 60 frames a second.
  const long maxFrames = 1000 + 600L * steps;
  StayHook hook(volume, player);
  engine::Ref<Collider> volumeRef(volume);
  // The hook is a local object, so each way out has to remove it from the engine.
  engine_.AddHook(&hook);
  long frames = 0;
  while (hook.steps < steps && frames < maxFrames) {
    // A volume that is destroyed or switched off ends the stay early.
    if (volume && (!volumeRef || !volumeRef->gameObject()->activeInHierarchy())) break;
    if (engine::Application::isPaused()) {
      engine_.RemoveHook(&hook);
      return Failure{"no physics step runs while the app is in the background (an ad on screen, or `app pause`)"};
    }
    engine_.Frame();
    ++frames;
  }
  engine_.RemoveHook(&hook);
  // Leaving the loop early keeps `frames` below the budget and counts as success; only a spent
  // budget with steps outstanding fails.
  if (hook.steps >= steps || frames < maxFrames) return {};
  return Failure{std::to_string(steps) + " physics steps did not come within " + std::to_string(maxFrames) +
                 " frames (time scale " + std::to_string(engine_.time().timeScale) + ")"};
}

}  // namespace app
