#include "platform/engine/Reflection.h"
#include "platform/ui/BindUi.h"
#include "scenes/SceneCatalog.h"
#include "state/BindState.h"

namespace scenes {

void BindGameTypes() {
  engine::BindEngineTypes();
  engine::BindUiTypes();
  state::BindStateTypes();
}

}  // namespace scenes
