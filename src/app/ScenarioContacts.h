// The scenario language's contact commands: the player's bike (the object
// tagged "Player") touching a solid or a trigger volume, fed through the same
// dispatch as the physics step.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/ScenarioLexer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Result.h"
#include "platform/physics/Collider.h"

namespace app {

class ContactDriver {
 public:
  explicit ContactDriver(engine::Engine& engine) : engine_(engine) {}
  // contact WHO solid | enter | stay [N] | exit
  engine::Result<void> Run(const std::vector<Token>& args);

 private:
  engine::Result<engine::Collider*> PlayerCollider() const;
  engine::Collider* FindVolume(const std::string& who, bool trigger) const;
  engine::Result<void> Solid(const std::string& who, engine::Collider& player);
  engine::Result<void> Stay(engine::Collider& volume, engine::Collider& player, int steps);
  // Fails when the steps do not come within a frame budget (a time scale
  // near 0, such as the pause's, would otherwise run for millions of frames).
  engine::Result<void> RunUntilPhysicsSteps(int steps, engine::Collider* volume, engine::Collider* player);

  engine::Engine& engine_;
  std::map<std::string, engine::Ref<engine::Collider>> entered_;  // volume last entered, by WHO
};

}  // namespace app
