/*
 * Runs Dear ImGui over the game's window, for the game's own GUI pass and for the developer
 * panels. Draw makes one ImGui frame of both, and Observe feeds it SDL events and tells whether
 * ImGui wants them. The panels show copies that RefreshViews reads from the engine bit by bit; a
 * selection, a written edit or Toggle sets stale_, which has the next refresh read everything.
 * StartImGui runs on first need, from Toggle, Observe or Draw, so a game that uses neither GUI nor
 * overlay doesn't start ImGui.
 */
#include "platform/render/gpu/DevOverlay.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/render/gpu/GlWindow.h"
#include "platform/render/gpu/GuiPassWindow.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;
// The pause after a full round of parts; within a round the parts follow one a frame.
constexpr auto kRefreshPeriod = std::chrono::milliseconds(100);

// Component fields are written on the component itself, never passed on to
// its object or its siblings.
DevFieldTable::Commit ComponentCommit(const Ref<Component>& component) {
  // Captures its own Ref and tests it at the write, as the component may have gone since the
  // fields were read.
  return [component](const DevField& field, const Value& value) -> Result<void> {
    if (!component) return Failure{"the component is gone"};
    return DevInspector::Edit(*component.get(), field.name, value);
  };
}

Result<void> StaticCommit(const DevField& field, const Value& value) {
  return DevInspector::EditStatic(field.owner, field.name, value);
}

}  // namespace

DevOverlay::DevOverlay(Engine& engine, GlWindow& window) : engine_(engine), window_(window) {}

void DevOverlay::StartImGui() {
  if (started_) return;
  started_ = true;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the player's working directory
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(window_.handle(), window_.context());
  ImGui_ImplOpenGL3_Init("#version 330 core");
  ImGui_ImplOpenGL3_CreateDeviceObjects();
}

DevOverlay::~DevOverlay() {
  if (!started_) return;
  // The backends go before the context they keep their state in, and nothing is torn down if ImGui
  // never started.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void DevOverlay::Toggle() {
  visible_ = !visible_;
  if (visible_) StartImGui();
  stale_ = true;  // what it showed last is old news
}

bool DevOverlay::Observe(const void* sdlEvent) {
  // The game's immediate-mode controls take the mouse while the overlay is hidden too.
  if (!visible_ && engine_.gui().latestPass().empty()) return false;
  StartImGui();  // a scene's own controls bring Dear ImGui up without the overlay
  const auto* event = static_cast<const SDL_Event*>(sdlEvent);
  ImGui_ImplSDL2_ProcessEvent(event);
  const ImGuiIO& io = ImGui::GetIO();
  switch (event->type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    // The capture flags were worked out by the latest NewFrame, from the windows then on screen.
    // Mouse motion, resizing and other events fall to the default and are reported as unwanted.
    case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
    default: return false;
  }
}

void DevOverlay::Draw(double frameSeconds) {
  // Recorded before the early return, so the plot already has a history when the overlay is
  // opened.
  frameMs_[next_] = static_cast<float>(frameSeconds * 1000);
  next_ = (next_ + 1) % kFrameHistory;
  const bool gameGui = !engine_.gui().latestPass().empty();
  if (!visible_ && !gameGui) return;
  StartImGui();
  // Taken after StartImGui, so a first start isn't counted. The figure is shown by the next frame,
  // as the panels are drawn before it is known.
  const Clock::time_point start = Clock::now();
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  DrawGuiPass(engine_.gui());
  if (visible_) DrawPanels();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  overlayMs_ = std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

void DevOverlay::DrawPanels() {
  RefreshViews();
  DrawFrameTimes();
  DrawSceneLoader();
  DrawSceneTree();
  DrawInspector();
  if (adsWindow_.Draw(adsView_, ads_.config())) stale_ = true;
}

// Any registered scene, loaded as game code would (the water scene has no
// menu entry of its own).
void DevOverlay::DrawSceneLoader() {
  if (ImGui::Begin("Load scene")) {
    for (const std::string& name : engine_.scenes().RegisteredNames())
      if (ImGui::Button(name.c_str())) engine_.scenes().LoadScene(name);
  }
  ImGui::End();
}

// One part a frame, so no frame carries the whole read; everything at once
// after the developer's own action.
void DevOverlay::RefreshViews() {
  const Clock::time_point now = Clock::now();
  if (stale_) {
    for (int part = 0; part < kRefreshParts; ++part) RefreshPart(part);
    stale_ = false;
    nextPart_ = 0;
    nextRefresh_ = now + kRefreshPeriod;
    return;
  }
  // nextRefresh_ moves on just when a round ends, so after the pause each frame reads one part
  // until the round is done.
  if (now < nextRefresh_) return;
  RefreshPart(nextPart_);
  if (++nextPart_ < kRefreshParts) return;
  nextPart_ = 0;
  nextRefresh_ = now + kRefreshPeriod;
}

void DevOverlay::RefreshPart(int part) {
  switch (part) {
    case 0:
      roots_.clear();
      for (const auto& object : engine_.objects())
        if (!object->parent() && !object->IsDestroyed()) roots_.emplace_back(object.get());
      break;
    case 1:
      objectFields_ = inspector_.SelectedObjectFields();
      components_ = inspector_.SelectedComponents();
      classes_ = inspector_.SelectedClasses();
      break;
    default: adsView_ = ads_.View(); break;
  }
}

void DevOverlay::DrawFrameTimes() {
  ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Frame time");
  const float worst = *std::max_element(frameMs_.begin(), frameMs_.end());
  // next_ is the slot to be written next, so the newest time is one before it; adding
  // kFrameHistory keeps the index from going below 0 when next_ is 0.
  const std::string caption = "last " + std::to_string(frameMs_[(next_ + kFrameHistory - 1) % kFrameHistory]) +
                              " ms, worst " + std::to_string(worst) + " ms";
  // Passing next_ as the offset starts the plot at the oldest time. The scale reaches at least
  // 33.4 ms, so small wobbles in fast frames don't fill the height.
  ImGui::PlotLines("##frames", frameMs_.data(), kFrameHistory, next_, caption.c_str(), 0, std::max(worst, 33.4f),
                   {360, 80});
  ImGui::Text("frame %llu, scene '%s', overlay %.2f ms", static_cast<unsigned long long>(engine_.time().frameCount),
              engine_.scenes().GetActiveScene().name.c_str(), overlayMs_);
  ImGui::End();
}

void DevOverlay::DrawSceneTree() {
  ImGui::SetNextWindowPos({10, 160}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({360, 550}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Scene")) {
    // In the same content coordinates as the cursor: scrolled by 500 in a window 550 high, rows
    // starting below 1050 are out of view.
    viewBottom_ = ImGui::GetScrollY() + ImGui::GetWindowHeight();
    for (size_t i = 0; i < roots_.size() && !PastView(roots_.size() - i); ++i)
      if (GameObject* root = roots_[i].get(); root && !root->IsDestroyed()) DrawObject(root);
  }
  ImGui::End();
}

// A city holds thousands of objects: the rows below the view count only for
// the scroll bar (as closed rows until scrolled to).
bool DevOverlay::PastView(size_t rowsLeft) {
  if (ImGui::GetCursorPosY() <= viewBottom_) return false;
  // Stands in for the rows the caller then skips: 200 rows at 17 units reserve 3400. The loop must
  // stop at the first true, or the space is added twice.
  ImGui::Dummy({1, ImGui::GetTextLineHeightWithSpacing() * static_cast<float>(rowsLeft)});
  return true;
}

void DevOverlay::DrawObject(GameObject* object) {
  ImGui::PushID(object);
  // The id TreeNodeEx gets below from the same label and ID stack, under which ImGui stores
  // whether the node is open. An open row off the view must still be walked, as its children may
  // be in view.
  const ImGuiID id = ImGui::GetID("##node");
  // A closed row scrolled past costs only its height.
  if (!ImGui::IsRectVisible({1, ImGui::GetTextLineHeightWithSpacing()}) && !ImGui::GetStateStorage()->GetInt(id, 0)) {
    ImGui::Dummy({1, ImGui::GetTextLineHeightWithSpacing()});
    ImGui::PopID();
    return;
  }
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (object->children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
  if (object == inspector_.selected()) flags |= ImGuiTreeNodeFlags_Selected;
  const bool active = object->activeInHierarchy();
  if (!active) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
  const bool open = ImGui::TreeNodeEx("##node", flags, "%s", object->name().c_str());
  if (!active) ImGui::PopStyleColor();
  // A click on the arrow just opens or closes the row; a click elsewhere on it selects.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) {
    inspector_.Select(object);
    stale_ = true;
  }
  if (open) {
    const auto& children = object->children();
    for (size_t i = 0; i < children.size() && !PastView(children.size() - i); ++i) DrawObject(children[i]);
    ImGui::TreePop();
  }
  ImGui::PopID();
}

void DevOverlay::DrawInspector() {
  ImGui::SetNextWindowPos({380, 10}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({410, 700}, ImGuiCond_FirstUseEver);
  if (!ImGui::Begin("Inspector")) {
    ImGui::End();
    return;
  }
  if (!inspector_.selected()) {
    ImGui::TextDisabled("click an object in the scene tree");
  } else {
    const auto objectCommit = [this](const DevField& field, const Value& value) -> Result<void> {
      GameObject* object = inspector_.selected();
      if (!object) return Failure{"the object is gone"};
      return DevInspector::EditObject(*object, field.name, value);
    };
    if (objectTable_.Draw("object", objectFields_, objectCommit)) stale_ = true;
    DrawComponents();
    DrawClassWide();
  }
  ImGui::End();
}

void DevOverlay::DrawComponents() {
  for (const DevComponentView& view : components_) {
    // Two components of one class share title and table id; the pointer on the ID stack keeps
    // their headers, edits and errors apart in the one componentTable_.
    ImGui::PushID(view.component.get());
    // "###" keeps the header's open state when the component is switched on or off.
    const std::string title = (view.className.empty() ? std::string("(unregistered component)") : view.className) +
                              (view.enabled ? "" : " (disabled)") + "###component";
    if (ImGui::CollapsingHeader(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
      if (componentTable_.Draw("fields", view.fields, ComponentCommit(view.component))) stale_ = true;
    ImGui::PopID();
  }
}

void DevOverlay::DrawClassWide() {
  if (classes_.empty()) return;
  ImGui::Separator();
  ImGui::TextUnformatted("Class-wide");
  for (const DevClassView& view : classes_) {
    // One classTable_ serves all the classes, so the class name tells their rows apart.
    ImGui::PushID(view.className.c_str());
    if (ImGui::TreeNodeEx("##class", ImGuiTreeNodeFlags_DefaultOpen, "%s", view.className.c_str())) {
      if (classTable_.Draw("statics", view.fields, StaticCommit)) stale_ = true;
      ImGui::TreePop();
    }
    ImGui::PopID();
  }
}

}  // namespace engine
