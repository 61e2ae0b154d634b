#include "platform/render/gpu/DevOverlay.h"

#include <SDL2/SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <string>

#include "platform/render/gpu/GlWindow.h"

namespace engine {

DevOverlay::DevOverlay(Engine& engine, GlWindow& window) : engine_(engine), window_(window) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the player's working directory
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(window_.handle(), window_.context());
  ImGui_ImplOpenGL3_Init("#version 330 core");
  ImGui_ImplOpenGL3_CreateDeviceObjects();
}

DevOverlay::~DevOverlay() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DevOverlay::Observe(const void* sdlEvent) {
  if (!visible_) return false;
  const auto* event = static_cast<const SDL_Event*>(sdlEvent);
  ImGui_ImplSDL2_ProcessEvent(event);
  const ImGuiIO& io = ImGui::GetIO();
  switch (event->type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
    default: return false;
  }
}

void DevOverlay::Draw(double frameSeconds) {
  frameMs_[next_] = static_cast<float>(frameSeconds * 1000);
  next_ = (next_ + 1) % kFrameHistory;
  if (!visible_) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  DrawFrameTimes();
  DrawSceneTree();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DevOverlay::DrawFrameTimes() {
  ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Frame time");
  const float worst = *std::max_element(frameMs_.begin(), frameMs_.end());
  const std::string caption = "last " + std::to_string(frameMs_[(next_ + kFrameHistory - 1) % kFrameHistory]) +
                              " ms, worst " + std::to_string(worst) + " ms";
  ImGui::PlotLines("##frames", frameMs_.data(), kFrameHistory, next_, caption.c_str(), 0,
                   std::max(worst, 33.4f), {360, 80});
  ImGui::Text("frame %llu, scene '%s'", static_cast<unsigned long long>(engine_.time().frameCount),
              engine_.scenes().GetActiveScene().name.c_str());
  ImGui::End();
}

void DevOverlay::DrawSceneTree() {
  ImGui::SetNextWindowPos({10, 160}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({360, 420}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Scene");
  for (const auto& object : engine_.objects())
    if (!object->parent() && !object->IsDestroyed()) DrawObject(object.get());
  ImGui::End();
}

void DevOverlay::DrawObject(GameObject* object) {
  ImGui::PushID(object);
  const bool active = object->activeInHierarchy();
  if (!active) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
  const bool open = ImGui::TreeNode(object->name().c_str());
  if (!active) ImGui::PopStyleColor();
  if (open) {
    for (const Component* component : object->GetComponents<Component>())
      ImGui::BulletText("%.*s%s", static_cast<int>(component->TypeName().size()), component->TypeName().data(),
                        component->enabled() ? "" : " (disabled)");
    for (GameObject* child : object->children()) DrawObject(child);
    ImGui::TreePop();
  }
  ImGui::PopID();
}

}  // namespace engine
