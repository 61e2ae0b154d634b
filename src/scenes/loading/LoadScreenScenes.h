// The loading scenes that stand between two scenes while the scene loader
// loads the target: "LoadScreen" (bar only) and "LoadScreenPressToContinue"
// (bar and the key prompt that releases the ready target).
#pragma once

namespace scenes {

inline constexpr const char* kLoadScreenScene = "LoadScreen";
inline constexpr const char* kPressToContinueScene = "LoadScreenPressToContinue";

void BuildLoadScreen();
void BuildLoadScreenPressToContinue();

}  // namespace scenes
