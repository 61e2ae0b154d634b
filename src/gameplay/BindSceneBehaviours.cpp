/*
 * Puts the bike, camera, traffic and prop components, with the engine's sound source and animator,
 * into the reflection registry under string names. BindSceneBehaviours fetches the registry and
 * passes it to one helper per group, and the helpers register their classes with small functions
 * that fill a binder with fields, properties and operations. Fields are bound by member pointer,
 * while clips and the nested camera record go through getters that first turn them into registry
 * values.
 */
#include "gameplay/BindSceneBehaviours.h"

#include "gameplay/BikeComponents.h"
#include "gameplay/BikeMotion.h"
#include "gameplay/CallerToActive.h"
#include "gameplay/CamRotate.h"
#include "gameplay/CameraFollowPlayer.h"
#include "gameplay/DestroyGameObject.h"
#include "gameplay/DestroyObject.h"
#include "gameplay/DoorOpenClose.h"
#include "gameplay/EffectData.h"
#include "gameplay/FigureMotion.h"
#include "gameplay/GizmoObject2.h"
#include "gameplay/LightBar.h"
#include "gameplay/OffParent.h"
#include "gameplay/PizzaBoyScript.h"
#include "gameplay/RiderRagdoll.h"
#include "gameplay/Roratebtn.h"
#include "gameplay/RotateBike.h"
#include "gameplay/StatusInGame.h"
#include "gameplay/pizzaboxoff.h"
#include "gameplay/returnTaget.h"
#include "gameplay/rotatebreak.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Reflection.h"

namespace gameplay {

namespace {

using engine::ClassBinder;

// A clip is no registry value: it reads as its name, or none.
engine::Value ClipName(const std::shared_ptr<engine::AudioClip>& clip) {
  // Both arms are spelled as Value so that the conditional has one type. The pointer is tested
  // first because calling name() through an empty one would be undefined.
  return clip ? engine::Value(clip->name()) : engine::Value();
}

void BindAudioSource(ClassBinder<engine::AudioSource>& b) {
  // There is a getter and no setter, so the clip can be identified by name but not replaced this
  // way.
  b.Property("clip", [](engine::AudioSource& self) { return ClipName(self.clip); });
  // Paired with a setter, so a write goes through SetVolume, while loop and mute below are bound
  // straight to their members.
  b.Property("volume", &engine::AudioSource::volume, &engine::AudioSource::SetVolume);
  b.Field("loop", &engine::AudioSource::loop);
  b.Field("mute", &engine::AudioSource::mute);
  b.Property("isPlaying", &engine::AudioSource::isPlaying);
  b.Op("Play", &engine::AudioSource::Play);
  b.Op("Stop", &engine::AudioSource::Stop);
}

// Keeps one entry per clip in the same order, empty ones included, so positions match the source:
// clips a, empty, b give a's name, none, b's name. An empty vector gives an empty list.
engine::Value ClipNames(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
  std::vector<engine::Value> names;
  for (const auto& clip : clips) names.push_back(ClipName(clip));
  return engine::Value(std::move(names));
}

using CameraViewSetting = BikeComponents::CameraViewSetting;

// The nested record reads as its fields in order: [cameraViews, distance, height, Angle].
engine::Value CameraViewsOf(BikeComponents& bike) {
  const CameraViewSetting& views = bike.cameraViewSetting;
  using Views = engine::ValueTraits<std::vector<engine::Ref<engine::Transform>>>;
  // Position is the only key to these four values: distance sits at index 1 and Angle at 3, and a
  // field inserted between them would shift those after it. The numbers are copies taken at the
  // moment of the read, so changing them in the result leaves the bike's own setting alone.
  return engine::Value(
      std::vector<engine::Value>{Views::ToValue(views.cameraViews), engine::Value::FromFloat(views.distance),
                                 engine::Value::FromFloat(views.height), engine::Value::FromFloat(views.Angle)});
}

void BindBike(engine::Registry& registry) {
  // The record gets named fields as a class of its own, yet a bike hands its setting out through
  // CameraViewsOf as a list, not as an object of this class.
  registry.Class<CameraViewSetting>("CameraViewSetting", [](ClassBinder<CameraViewSetting>& b) {
    b.Field("cameraViews", &CameraViewSetting::cameraViews);
    b.Field("distance", &CameraViewSetting::distance);
    b.Field("height", &CameraViewSetting::height);
    b.Field("Angle", &CameraViewSetting::Angle);
  });
  registry.Class<BikeComponents>("BikeComponents", [](ClassBinder<BikeComponents>& b) {
    b.Field("handleTrigger", &BikeComponents::handleTrigger);
    b.Field("sitPoint", &BikeComponents::sitPoint);
    b.Field("driver", &BikeComponents::driver);
    // Without a setter the clips can be listed by name but not assigned.
    b.Property("deathSoundClips", [](BikeComponents& self) { return ClipNames(self.deathSoundClips); });
    b.Field("driving", &BikeComponents::driving);
    b.Field("forcePoint", &BikeComponents::forcePoint);
    // A free function serves as the getter: it takes the object as its parameter, just as the
    // lambda for deathSoundClips does.
    b.Property("cameraViewSetting", &CameraViewsOf);
    b.Field("bikeControl", &BikeComponents::bikeControl);
    b.Field("aiVechicle", &BikeComponents::aiVechicle);
    b.Field("isRiderKill", &BikeComponents::isRiderKill);
    b.Field("player", &BikeComponents::player);
    b.Op("deadRider", &BikeComponents::deadRider);
    b.Op("PlayerRagDoll", &BikeComponents::PlayerRagDoll);
  });
}

// The moving looks of bikes, riders, people and the police car.
void BindLooks(engine::Registry& registry) {
  registry.Class<BikeMotion>("BikeMotion", [](ClassBinder<BikeMotion>& b) {
    b.Field("bike", &BikeMotion::bike);
    b.Field("frontSpin", &BikeMotion::frontSpin);
    b.Field("rearSpin", &BikeMotion::rearSpin);
    b.Field("frontSteer", &BikeMotion::frontSteer);
    b.Field("handlebar", &BikeMotion::handlebar);
    b.Field("wheelRadius", &BikeMotion::wheelRadius);
    // This and steerAngle have no setter, so both can be watched by name but not forced, unlike
    // wheelRadius, which is bound as a field.
    b.Property("wheelAngle", &BikeMotion::wheelAngle);
    b.Property("steerAngle", &BikeMotion::steerAngle);
  });
  registry.Class<RiderRagdoll>("RiderRagdoll", [](ClassBinder<RiderRagdoll>& b) {
    b.Field("bike", &RiderRagdoll::bike);
    b.Field("seated", &RiderRagdoll::seated);
    b.Field("thrown", &RiderRagdoll::thrown);
    // A separate member from the thrown field above, and bound for reading only; mind which of the
    // two names a lookup uses.
    b.Property("isThrown", &RiderRagdoll::isThrown);
    b.Op("Return", &RiderRagdoll::Return);
  });
  registry.Class<FigureMotion>("FigureMotion", [](ClassBinder<FigureMotion>& b) {
    b.Field("leftArm", &FigureMotion::leftArm);
    b.Field("rightArm", &FigureMotion::rightArm);
    b.Field("leftLeg", &FigureMotion::leftLeg);
    b.Field("rightLeg", &FigureMotion::rightLeg);
    b.Field("waves", &FigureMotion::waves);
    // Read-only, as FigureMotion works this out again on each running frame from the ground
    // covered, and a written value would not last.
    b.Property("walking", &FigureMotion::walking);
  });
  registry.Class<LightBar>("LightBar", [](ClassBinder<LightBar>& b) {
    b.Field("redLamp", &LightBar::redLamp);
    b.Field("blueLamp", &LightBar::blueLamp);
  });
}

void BindTraffic(engine::Registry& registry) {
  registry.Class<DestroyGameObject>("DestroyGameObject", [](ClassBinder<DestroyGameObject>& b) {
    b.Field("clearDistance", &DestroyGameObject::clearDistance);
    b.Field("myRoot", &DestroyGameObject::myRoot);
    b.Field("myBody", &DestroyGameObject::myBody);
    b.Field("isStaticMan", &DestroyGameObject::isStaticMan);
    // This flag and the next two decide which of the traffic manager's counts drop when the object
    // is destroyed. Changing one by name on a live object therefore shifts a count later: setting
    // human on a car would also take one off the pedestrians.
    b.Field("human", &DestroyGameObject::human);
    b.Field("vehicle", &DestroyGameObject::vehicle);
    b.Field("PoliceChase", &DestroyGameObject::PoliceChase);
    b.Field("isAuto", &DestroyGameObject::isAuto);
  });
}

void BindCameras(engine::Registry& registry) {
  // Registered without a binder function, so the class has a name here but none of its members do.
  // RotateBike and PizzaBoyScript below are the same.
  registry.Class<CallerToActive>("CallerToActive");
  registry.Class<CameraFollowPlayer>(
      "CameraFollowPlayer", [](ClassBinder<CameraFollowPlayer>& b) { b.Field("target", &CameraFollowPlayer::target); });
  registry.Class<CamRotate>("CamRotate", [](ClassBinder<CamRotate>& b) {
    b.Field("camObj", &CamRotate::camObj);
    b.Field("target", &CamRotate::target);
    b.Field("speed", &CamRotate::speed);
    // Update overwrites this on each frame the pointer is pressed or held, so a value set by name
    // lasts only until the next touch or click.
    b.Field("prevPos", &CamRotate::prevPos);
  });
  registry.Class<RotateBike>("RotateBike");
  registry.Class<StatusInGame>("StatusInGame", [](ClassBinder<StatusInGame>& b) { b.Field("hp", &StatusInGame::hp); });
  registry.Class<PizzaBoyScript>("PizzaBoyScript");
}

// T is the class being registered, but the operations are named through TiltLever, so T has to
// derive from it for the calls to reach the object. One template gives both levers the same pair
// of names.
template <typename T>
void BindTilt(ClassBinder<T>& b) {
  b.Op("RotateTo45", &TiltLever::RotateTo45);
  b.Op("RotateTo0", &TiltLever::RotateTo0);
}

void BindProps(engine::Registry& registry) {
  registry.Class<pizzaboxoff>("pizzaboxoff", [](ClassBinder<pizzaboxoff>& b) {
    b.Field("pizzabox", &pizzaboxoff::pizzabox);
    b.Field("receivepizzabox", &pizzaboxoff::receivepizzabox);
    b.Field("PakingPt", &pizzaboxoff::PakingPt);
    b.Op("PizzaBoyBoxOff", &pizzaboxoff::PizzaBoyBoxOff);
    b.Op("CustomerBoxOn", &pizzaboxoff::CustomerBoxOn);
  });
  registry.Class<returnTaget>("returnTaget",
                              [](ClassBinder<returnTaget>& b) { b.Field("Target", &returnTaget::Target); });
  // Instantiated per class, because the binder's type must match the class it is registered for.
  registry.Class<rotatebreak>("rotatebreak", BindTilt<rotatebreak>);
  registry.Class<Roratebtn>("Roratebtn", BindTilt<Roratebtn>);
  registry.Class<DoorOpenClose>("DoorOpenClose", [](ClassBinder<DoorOpenClose>& b) {
    b.Op("OpenTheDoor", &DoorOpenClose::OpenTheDoor);
    b.Op("CloseTheDoor", &DoorOpenClose::CloseTheDoor);
  });
  // DestroyObject reads time once, in its Start, so setting it by name after that no longer moves
  // the removal.
  registry.Class<DestroyObject>("DestroyObject",
                                [](ClassBinder<DestroyObject>& b) { b.Field("time", &DestroyObject::time); });
  registry.Class<OffParent>("OffParent", [](ClassBinder<OffParent>& b) {
    b.Field("Parent", &OffParent::Parent);
    b.Op("OffBar", &OffParent::OffBar);
  });
}

void BindEditorAids(engine::Registry& registry) {
  // A shape added to GizmoShape stays without a name until it is paired here as well.
  registry.Enum<GizmoShape>("GizmoShape", {{"Cube", GizmoShape::Cube}, {"Sphere", GizmoShape::Sphere}});
  registry.Class<GizmoObject2>("GizmoObject2", [](ClassBinder<GizmoObject2>& b) {
    b.Field("gizmoShape", &GizmoObject2::gizmoShape);
    b.Field("gizmoColor", &GizmoObject2::gizmoColor);
    b.Field("gizmoSize", &GizmoObject2::gizmoSize);
    b.Field("wireMode", &GizmoObject2::wireMode);
    b.Field("drawRay", &GizmoObject2::drawRay);
    b.Field("rayLength", &GizmoObject2::rayLength);
    b.Op("OnDrawGizmos", &GizmoObject2::OnDrawGizmos);
  });
  // EffectData is an Identity and not a Component, yet its fields are bound in the same way as a
  // component's.
  registry.Class<EffectData>("EffectData", [](ClassBinder<EffectData>& b) {
    b.Field("m_bFoldoutOpen", &EffectData::m_bFoldoutOpen);
    b.Field("m_fTimeSec", &EffectData::m_fTimeSec);
    b.Field("m_goEffect", &EffectData::m_goEffect);
    b.Field("m_bTransformFoldout", &EffectData::m_bTransformFoldout);
    b.Field("m_goPos", &EffectData::m_goPos);
    b.Field("m_goRotation", &EffectData::m_goRotation);
    b.Field("m_goScale", &EffectData::m_goScale);
    b.Field("m_bSortingFoldout", &EffectData::m_bSortingFoldout);
    b.Field("m_SortingLayerID", &EffectData::m_SortingLayerID);
    b.Field("m_SortingOrder", &EffectData::m_SortingOrder);
  });
}

}  // namespace

// The helpers hand nothing to one another; the registry reference is all they share. A new group
// needs its call added here, or its classes are never registered by this function.
void BindSceneBehaviours() {
  auto& registry = engine::Registry::Instance();
  // Passed directly because it already takes a binder, while the helpers below take the registry
  // and make the Class calls themselves.
  registry.Class<engine::AudioSource>("AudioSource", BindAudioSource);
  // Only the type's name is given here; its operations are bound in BindGamePlayScript under the
  // same class name.
  registry.Class<engine::Animator>("Animator");
  BindBike(registry);
  BindCameras(registry);
  BindTraffic(registry);
  BindLooks(registry);
  BindProps(registry);
  BindEditorAids(registry);
}

}  // namespace gameplay
