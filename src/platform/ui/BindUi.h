// Registers the UI widgets with the reflection registry.
#pragma once

namespace engine {

// Binds RectTransform, Canvas, Text, Image, Slider, Button and RawImage and
// their enums. Safe to call more than once.
void BindUiTypes();

}  // namespace engine
