// The kits the game uses as they are: tweens (Tween.h), the waypoint path
// mover, the motorbike controller and its bike models, the chase camera and
// camera lens, and the traffic system with its vehicles. This registers
// them with the reflection registry under the names scenes and scenarios use.
#pragma once

namespace engine {

// Binds Ease, VehicleStatus, Tween (static operations), TweenRunner,
// PathMover, MotorbikeController, ChaseCamera, Camera, TrafficManager and
// Vehicle. Safe to call more than once.
void BindKitTypes();

// Clears the kits' class-wide instances (ChaseCamera.current,
// TrafficManager.Instance), as after a restart of the app.
void ResetKitStatics();

}  // namespace engine
