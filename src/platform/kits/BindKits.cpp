// Kit bindings, under the member names scene content and scenarios use.
#include "platform/kits/BindKits.h"

#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"
#include "platform/kits/Camera.h"
#include "platform/kits/ChaseCamera.h"
#include "platform/kits/KeepDistance.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/kits/PathMover.h"
#include "platform/kits/TrafficManager.h"
#include "platform/kits/Tween.h"
#include "platform/kits/TweenRunner.h"
#include "platform/kits/Vehicle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderTexture.h"

namespace engine {

namespace {

// Registers the enums for easing and vehicle status. Ease lists every member under two spellings,
// so the texts "EaseInCubic" and "easeInCubic" both stand for the same value; a new easing needs
// both entries to keep that true.
void BindEnums(Registry& registry) {
  registry.Enum<Ease>("Ease", {{"Linear", Ease::Linear},
                               {"EaseInCubic", Ease::EaseInCubic},
                               {"EaseOutCubic", Ease::EaseOutCubic},
                               {"EaseInOutCubic", Ease::EaseInOutCubic},
                               {"linear", Ease::Linear},
                               {"easeInCubic", Ease::EaseInCubic},
                               {"easeOutCubic", Ease::EaseOutCubic},
                               {"easeInOutCubic", Ease::EaseInOutCubic}});
  // EnumFrom checks numbers and names against this list, so a status added to the C++ enum cannot
  // be set from a scene or scenario until it is listed here too.
  registry.Enum<VehicleStatus>("VehicleStatus", {{"EmptyOff", VehicleStatus::EmptyOff},
                                                 {"EmptyOn", VehicleStatus::EmptyOn},
                                                 {"AI", VehicleStatus::AI},
                                                 {"Player", VehicleStatus::Player},
                                                 {"ChasePlayer", VehicleStatus::ChasePlayer}});
}

// Tween handles are no registry value: bound operations start and stop by object.
void BindTween(ClassBinder<Tween>& b) {
  // The lambda takes only arguments that the value conversions can fill, and drops whatever the
  // Tween call returns. The easing may arrive as text such as "easeOutCubic".
  b.StaticOp("MoveAnchoredX", [](RectTransform* target, float x, float seconds, Ease ease) {
    Tween::MoveAnchoredX(target, x, seconds, ease);
  });
  // The two numbers are packed into the keyed list that RotateTo takes, with the duration under
  // "time". No other key is passed from here.
  b.StaticOp("RotateTo", [](GameObject* target, float x, float seconds) {
    Tween::RotateTo(target, {{"x", x}, {"time", seconds}});
  });
  b.StaticOp("Stop", [](GameObject* target) { Tween::Stop(target); });
  // This one returns its result to the caller, unlike the three operations above, whose lambdas
  // return nothing.
  b.StaticOp("CountOn", [](GameObject* target) { return Tween::CountOn(target); });
}

// Bound with a getter and no setter, so the count is there to be read, not written.
void BindTweenRunner(ClassBinder<TweenRunner>& b) { b.Property("activeCount", &TweenRunner::activeCount); }

// The fields are bound by pointer to the data member, so setting one runs no method of PathMover.
// The four properties are given getters only and report state; Stop, Resume and SetPath are the
// bound ways to act on the mover.
void BindPathMover(ClassBinder<PathMover>& b) {
  b.Field("waypoints", &PathMover::waypoints);
  b.Field("path", &PathMover::path);
  b.Field("speed", &PathMover::speed);
  b.Field("loop", &PathMover::loop);
  b.Field("faceDirection", &PathMover::faceDirection);
  b.Field("turnSpeed", &PathMover::turnSpeed);
  b.Field("currentIndex", &PathMover::currentIndex);
  b.Field("laneOffset", &PathMover::laneOffset);
  b.Field("sidestepSpeed", &PathMover::sidestepSpeed);
  b.Property("currentOffset", &PathMover::currentOffset);
  b.Property("stopped", &PathMover::stopped);
  b.Property("finished", &PathMover::finished);
  b.Property("moving", &PathMover::IsMoving);
  b.Op("Stop", &PathMover::Stop);
  b.Op("Resume", &PathMover::Resume);
  // The lambda fixes the operation's parameters at a route and an index. The text "none" for the
  // route arrives as a null pointer, and an index that does not fit an int is refused during
  // conversion.
  b.Op("SetPath", [](PathMover& self, Transform* route, int nextIndex) { self.SetPath(route, nextIndex); });
}

// Adds the riding figures to the binder it is handed. It registers no class itself:
// BindMotorbikeController calls it, so these fields end up on the same class as the inputs and
// operations.
void BindBikeFigures(ClassBinder<MotorbikeController>& b) {
  b.Field("modelName", &MotorbikeController::modelName);
  b.Field("topSpeed", &MotorbikeController::topSpeed);
  b.Field("acceleration", &MotorbikeController::acceleration);
  b.Field("handling", &MotorbikeController::handling);
  b.Field("brakeDeceleration", &MotorbikeController::brakeDeceleration);
  b.Field("reverseSpeed", &MotorbikeController::reverseSpeed);
  b.Field("coastDeceleration", &MotorbikeController::coastDeceleration);
  b.Field("steerFullSpeed", &MotorbikeController::steerFullSpeed);
  b.Field("maxLean", &MotorbikeController::maxLean);
  b.Field("grip", &MotorbikeController::grip);
  b.Field("normalDrag", &MotorbikeController::normalDrag);
  b.Field("parkedDrag", &MotorbikeController::parkedDrag);
  b.Field("rideHeight", &MotorbikeController::rideHeight);
  b.Field("suspensionReach", &MotorbikeController::suspensionReach);
  b.Field("steerRampRate", &MotorbikeController::steerRampRate);
  b.Field("steerReturnRate", &MotorbikeController::steerReturnRate);
}

void BindMotorbikeController(ClassBinder<MotorbikeController>& b) {
  BindBikeFigures(b);
  b.Field("throttleInput", &MotorbikeController::throttleInput);
  b.Field("brakeInput", &MotorbikeController::brakeInput);
  b.Field("steerInput", &MotorbikeController::steerInput);
  b.Field("steerButtonInput", &MotorbikeController::steerButtonInput);
  b.Field("useKeyboard", &MotorbikeController::useKeyboard);
  b.Field("useGamepad", &MotorbikeController::useGamepad);
  b.Field("target", &MotorbikeController::target);
  b.Field("guideArrow", &MotorbikeController::guideArrow);
  b.Field("controls", &MotorbikeController::controls);
  b.Field("leanPivot", &MotorbikeController::leanPivot);
  b.Field("roadPoints", &MotorbikeController::roadPoints);
  b.Field("resetHeight", &MotorbikeController::resetHeight);
  // Bound names and C++ names part here: "parked" reads IsParked and "speed" reads ForwardSpeed.
  // The quoted text is what scenes and scenarios refer to, so a C++ rename is harmless to them
  // while a change to the text is not.
  b.Property("parked", &MotorbikeController::IsParked);
  b.Property("speed", &MotorbikeController::ForwardSpeed);
  b.Property("currentLean", &MotorbikeController::currentLean);
  b.Property("grounded", &MotorbikeController::grounded);
  b.Op("Accelerate", &MotorbikeController::Accelerate);
  b.Op("Brake", &MotorbikeController::Brake);
  b.Op("Steer", &MotorbikeController::Steer);
  b.Op("SteerWithButton", &MotorbikeController::SteerWithButton);
  b.Op("SetBikeModel", &MotorbikeController::SetBikeModel);
  b.Op("ResetBike", &MotorbikeController::ResetBike);
}

void BindChaseCamera(ClassBinder<ChaseCamera>& b) {
  // The static variable itself is bound, not a getter, so a read gives whatever it holds at that
  // moment. ResetKitStatics is where the class is told to reset its statics.
  b.StaticField("current", &ChaseCamera::current);
  b.Field("bikeScript", &ChaseCamera::bikeScript);
  b.Field("target", &ChaseCamera::target);
  b.Field("distance", &ChaseCamera::distance);
  b.Field("height", &ChaseCamera::height);
  b.Field("lookHeight", &ChaseCamera::lookHeight);
  b.Field("followSharpness", &ChaseCamera::followSharpness);
  b.Field("turnSharpness", &ChaseCamera::turnSharpness);
  b.Field("avoidColliders", &ChaseCamera::avoidColliders);
  b.Field("lookAhead", &ChaseCamera::lookAhead);
  b.Field("speedWidening", &ChaseCamera::speedWidening);
  b.Property("boom", &ChaseCamera::boom);
  b.Property("clearBoom", &ChaseCamera::clearBoom);
  // The property "shake" and the operation "Shake" differ only in the case of one letter: the
  // first reads a value, the second acts. Any look-up by name has to keep case apart.
  b.Property("shake", &ChaseCamera::shake);
  b.Op("Shake", &ChaseCamera::Shake);
  b.Op("SnapToTarget", &ChaseCamera::SnapToTarget);
}

// The culling mask passes through int in both directions and keeps its bit pattern. A mask with
// all 32 bits set reads as -1, and writing -1 sets them all again; writing 4294967295 is refused,
// because it does not fit an int.
void BindCamera(ClassBinder<Camera>& b) {
  b.StaticProperty("main", &Camera::main);
  b.Field("fieldOfView", &Camera::fieldOfView);
  b.Field("nearClipPlane", &Camera::nearClipPlane);
  // A second name for the member bound just above. Both names reach the same float, so a write
  // through one shows through the other.
  b.Field("nearClip", &Camera::nearClipPlane);
  b.Field("farClipPlane", &Camera::farClipPlane);
  // Layer bits as a signed number: layer 31's bit reads negative.
  b.Property(
      "cullingMask", [](Camera& self) { return static_cast<int>(self.cullingMask); },
      [](Camera& self, int mask) { self.cullingMask = static_cast<uint32_t>(mask); });
  // Gives the texture's name instead of the texture, and an empty string when the camera has none.
  // There is no setter, so a texture cannot be assigned through this name.
  b.Property("targetTexture",
             [](Camera& self) { return self.targetTexture ? self.targetTexture->name() : std::string(); });
  b.Field("depth", &Camera::depth);
  b.Field("aspect", &Camera::aspect);
  b.Field("orthographic", &Camera::orthographic);
  b.Field("orthographicSize", &Camera::orthographicSize);
  b.Field("clearFlags", &Camera::clearFlags);
  b.Field("backgroundColor", &Camera::backgroundColor);
}

// Width, height and name go through lambdas that call the accessors and have no setter, so they
// are read-only here. The three fields are bound directly and can be written.
void BindRenderTexture(ClassBinder<RenderTexture>& b) {
  b.Property("width", [](RenderTexture& self) { return self.width(); });
  b.Property("height", [](RenderTexture& self) { return self.height(); });
  b.Property("name", [](RenderTexture& self) { return self.name(); });
  b.Field("depth", &RenderTexture::depth);
  b.Field("isPowerOfTwo", &RenderTexture::isPowerOfTwo);
  b.Field("dontSave", &RenderTexture::dontSave);
  b.Property("released", &RenderTexture::released);
}

// Adds the player, the templates and the routes to the binder it is handed; BindTrafficManager
// calls it, and it registers nothing by itself.
void BindTrafficTemplates(ClassBinder<TrafficManager>& b) {
  b.Field("player", &TrafficManager::player);
  b.Field("carTemplates", &TrafficManager::carTemplates);
  b.Field("pedestrianTemplates", &TrafficManager::pedestrianTemplates);
  b.Field("chaseVehicleTemplates", &TrafficManager::chaseVehicleTemplates);
  b.Field("roads", &TrafficManager::roads);
  b.Field("sidewalks", &TrafficManager::sidewalks);
}

void BindTrafficManager(ClassBinder<TrafficManager>& b) {
  // Exposes TrafficManager's own static variable, which is separate from Registry::Instance().
  b.StaticField("Instance", &TrafficManager::Instance);
  BindTrafficTemplates(b);
  b.Field("pedestrianCount", &TrafficManager::pedestrianCount);
  b.Field("vehicleCount", &TrafficManager::vehicleCount);
  b.Field("chaseVehicleCount", &TrafficManager::chaseVehicleCount);
  b.Field("maxPedestrians", &TrafficManager::maxPedestrians);
  b.Field("maxVehicles", &TrafficManager::maxVehicles);
  b.Field("maxChaseVehicles", &TrafficManager::maxChaseVehicles);
  b.Field("spawnRadius", &TrafficManager::spawnRadius);
  b.Field("minSpawnDistance", &TrafficManager::minSpawnDistance);
  b.Field("despawnDistance", &TrafficManager::despawnDistance);
  b.Field("spawnSpacing", &TrafficManager::spawnSpacing);
  b.Field("objectsKeepCounts", &TrafficManager::objectsKeepCounts);
  b.Field("seed", &TrafficManager::seed);
  // The same name is bound twice, once without arguments and once with a bool. Overload picks the
  // member function by its parameter list; a bare &TrafficManager::OffAi would be ambiguous and
  // would not compile.
  b.Op("OffAi", Overload<>(&TrafficManager::OffAi));
  b.Op("OffAi", Overload<bool>(&TrafficManager::OffAi));
}

// The status field is converted through the VehicleStatus list in BindEnums, so text such as
// "ChasePlayer" can be assigned to it. The speed is a property with a getter only.
void BindVehicle(ClassBinder<Vehicle>& b) {
  b.Field("vehicleStatus", &Vehicle::vehicleStatus);
  b.Field("chaseSpeed", &Vehicle::chaseSpeed);
  b.Field("chaseStopDistance", &Vehicle::chaseStopDistance);
  b.Field("chaseTurnSpeed", &Vehicle::chaseTurnSpeed);
  b.Field("chaseReach", &Vehicle::chaseReach);
  b.Field("chaseKeepRight", &Vehicle::chaseKeepRight);
  b.Field("chaseGap", &Vehicle::chaseGap);
  b.Property("speed", &Vehicle::speed);
}

// The seven fields are settings open to writing, while speed, room and standingFor are bound
// through getters and can only be observed.
void BindKeepDistance(ClassBinder<KeepDistance>& b) {
  b.Field("gap", &KeepDistance::gap);
  b.Field("braking", &KeepDistance::braking);
  b.Field("acceleration", &KeepDistance::acceleration);
  b.Field("patience", &KeepDistance::patience);
  b.Field("giveUpAfter", &KeepDistance::giveUpAfter);
  b.Field("passClearance", &KeepDistance::passClearance);
  b.Field("maxPassOffset", &KeepDistance::maxPassOffset);
  b.Property("speed", &KeepDistance::speed);
  b.Property("room", &KeepDistance::room);
  b.Property("standingFor", &KeepDistance::standingFor);
}

}  // namespace

// Puts the kit enums and classes into the one shared Registry. Until this has run, enum fields
// accept integers but refuse member names, and messages call these component classes just
// "component". The enums go in ahead of the classes whose members use them.
void BindKitTypes() {
  auto& registry = Registry::Instance();
  BindEnums(registry);
  registry.Enum<CameraClearFlags>("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                       {"SolidColor", CameraClearFlags::SolidColor},
                                                       {"Depth", CameraClearFlags::Depth},
                                                       {"Nothing", CameraClearFlags::Nothing}});
  registry.Class<Tween>("Tween", BindTween);
  registry.Class<TweenRunner>("TweenRunner", BindTweenRunner);
  registry.Class<PathMover>("PathMover", BindPathMover);
  registry.Class<MotorbikeController>("MotorbikeController", BindMotorbikeController);
  registry.Class<ChaseCamera>("ChaseCamera", BindChaseCamera);
  registry.Class<Camera>("Camera", BindCamera);
  // Nothing is bound on Skybox, but registering it still gives the class its name for look-ups and
  // messages.
  registry.Class<Skybox>("Skybox", [](ClassBinder<Skybox>&) {});
  registry.Class<RenderTexture>("RenderTexture", BindRenderTexture);
  registry.Class<TrafficManager>("TrafficManager", BindTrafficManager);
  registry.Class<Vehicle>("Vehicle", BindVehicle);
  registry.Class<KeepDistance>("KeepDistance", BindKeepDistance);
}

// Resets the two kit classes whose static fields are bound above, ChaseCamera and TrafficManager.
// Registrations are left alone, so BindKitTypes need not run again afterwards. A kit class that
// gains static state of its own needs a call here.
void ResetKitStatics() {
  ChaseCamera::ResetStatics();
  TrafficManager::ResetStatics();
}

}  // namespace engine
