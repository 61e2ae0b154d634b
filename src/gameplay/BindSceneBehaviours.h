// Reflection bindings of the bike, camera and small scene components, and of
// the engine types they hand to scenes (sound sources, animators).
#pragma once

namespace gameplay {

// Safe to call more than once.
void BindSceneBehaviours();

}  // namespace gameplay
