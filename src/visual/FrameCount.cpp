/*
 * Draws the tuning overlay and applies what it sets. OnGUI() changes the fields, and Update()
 * copies the light colour and the two intensities to the light and the material; the opacity goes
 * straight to the mirror, which sends it on in its LateUpdate(). A repeating timer measures the
 * frame rate apart from the drawing.
 */
#include "visual/FrameCount.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Value.h"

namespace visual {

using engine::GUILayout::HorizontalScrollbar;
using engine::GUILayout::Label;
using engine::GUILayout::Toggle;

void FrameCount::Awake() { mirrorReflection = engine::FindObjectOfType<MirrorReflection>(); }

void FrameCount::OnEnable() {
  // The drawer captures this, so OnDisable() must remove it before the component goes away.
  engine::Engine::Current().gui().AddDrawer(this, [this] { OnGUI(); });
}

void FrameCount::OnDisable() {
  // The engine may already be gone at shutdown; then there is no drawer list to clean.
  if (auto* running = engine::Engine::TryCurrent()) running->gui().RemoveDrawer(this);
}

void FrameCount::Start() {
  // Takes over the light's own colour, or the first Update() would paint it with the default
  // white.
  if (directLight) lightColor = directLight->color;
  style = engine::GuiStyle{25, engine::Color{1, 1, 1, 1}};
  GetFrameCount();
  InvokeRepeating("GetFrameCount", [this] { GetFrameCount(); }, intevalTime, intevalTime);
}

void FrameCount::GetFrameCount() {
  currenFrameCount = static_cast<int>(engine::Time::frameCount());
  // Averages over one interval, which must not be 0: 1060 - 1000 frames over 2 seconds shows 30.
  // The cast comes before the division to keep fractions.
  frameCount = static_cast<float>(currenFrameCount - lastFrameCount) / intevalTime;
  lastFrameCount = currenFrameCount;
}

void FrameCount::Update() {
  if (directLight) directLight->color = lightColor;
  if (!oceanMat) return;
  oceanMat->SetFloat("_ReflectionIntensity", reflectionIntensity);
  oceanMat->SetFloat("_ShoreLineIntensity", shoreLineIntensity);
}

void FrameCount::OnGUI() {
  Label("frame:" + engine::Value::FromFloat(frameCount).ToText(), style, kControlWidth);
  Label("press w,s,a,d to move.", {}, kControlWidth);
  Label("press UpArrow,LeftArrow,RightArrow,DownArrow to rotate.", {}, kControlWidth);
  LightControls();
  Label("Shore line intensity:", {}, kControlWidth);
  shoreLineIntensity = HorizontalScrollbar(shoreLineIntensity, 0.2f, 0, 5, kControlWidth);
  Label("alpha:", {}, kControlWidth);
  alpha = HorizontalScrollbar(alpha, 0.1f, 0, 1, kControlWidth);
  // Without a mirror there is nothing to switch or to hand the opacity to.
  if (mirrorReflection) MirrorControls();
}

void FrameCount::LightControls() {
  Label("light red", {}, kControlWidth);
  lightColor.r = HorizontalScrollbar(lightColor.r, 0.1f, 0, 1, kControlWidth);
  Label("light green", {}, kControlWidth);
  lightColor.g = HorizontalScrollbar(lightColor.g, 0.1f, 0, 1, kControlWidth);
  Label("light blue", {}, kControlWidth);
  lightColor.b = HorizontalScrollbar(lightColor.b, 0.1f, 0, 1, kControlWidth);
}

void FrameCount::MirrorControls() {
  mirrorReflection->enableMirrorReflection =
      Toggle(mirrorReflection->enableMirrorReflection, "Mirror reflection", kControlWidth);
  // With the mirror off only the slider disappears; reflectionIntensity keeps its value and
  // Update() still sends it.
  if (mirrorReflection->enableMirrorReflection) {
    Label("Reflection intensity:", {}, kControlWidth);
    reflectionIntensity = HorizontalScrollbar(reflectionIntensity, 0.1f, 0, 1, kControlWidth);
  }
  mirrorReflection->alpha = alpha;
}

}  // namespace visual
