// The garage's card for the bike on show: its name and its figures (top
// speed, acceleration, handling) as numbers with units and as bars against
// the fastest bike's, following the garage as it steps through the bikes.
#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class CarSelectionScript;

namespace scenes {

class GarageBikeCard : public engine::Component {
 public:
  static constexpr int kFigures = 3;
  engine::Ref<CarSelectionScript> garage;
  engine::Ref<engine::Text> name;
  std::array<engine::Ref<engine::Text>, kFigures> values;
  std::array<engine::Ref<engine::Image>, kFigures> bars;

  void LateUpdate() override;
  // Shows bike `number` (1..5).
  void Show(int number);

 private:
  int shown_ = 0;
};

// The card, in `parent` (the garage screen), centred at `centre`.
GarageBikeCard* BuildGarageBikeCard(engine::GameObject* parent, engine::Vector2 centre, CarSelectionScript* garage);

}  // namespace scenes
