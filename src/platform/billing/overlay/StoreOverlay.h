// The simulated store's confirmation card as a player meets it in the
// window: the product, its price, and Buy and Cancel buttons that answer the
// store, drawn on a kept canvas above everything (the ads' too). The back
// key cancels. Only the desktop game installs it; headless runs answer the
// card with `store user accept|cancel` or the setting store.auto_answer.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace engine::billing {

class StoreOverlay : public Component {
 public:
  static constexpr int kSortingOrder = 30100;
  static constexpr const char* kObjectName = "StoreOverlay";

  // The current engine's overlay, made the first time: the kept root
  // "StoreOverlay" with its canvas and the hidden "Card" under it.
  static StoreOverlay* Install();

  void LateUpdate() override;

  bool visible() const;
  void PressBuy();
  void PressCancel();

 private:
  void Build(GameObject* root);

  GameObject* card_ = nullptr;
  Text* product_ = nullptr;
  Text* price_ = nullptr;
};

}  // namespace engine::billing
