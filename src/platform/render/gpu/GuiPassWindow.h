// Draws the engine's latest immediate-mode pass in the window with Dear
// ImGui, over the canvases, one control below the other at its width; a
// control the player moves is handed back to the pass for the next frame.
#pragma once

namespace engine {

class ImmediateGui;

// Inside an ImGui frame. Nothing is drawn for an empty pass.
void DrawGuiPass(ImmediateGui& gui);

}  // namespace engine
