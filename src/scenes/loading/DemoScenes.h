// The scene loader's demonstration scenes: "BigScene" with the example
// buttons (load it again behind either loading scene, add "AddictiveScene"
// with a progress slider) and the small "AddictiveScene" that is added.
#pragma once

namespace scenes {

inline constexpr const char* kBigScene = "BigScene";
inline constexpr const char* kAddictiveScene = "AddictiveScene";

void BuildBigScene();
void BuildAddictiveScene();

}  // namespace scenes
