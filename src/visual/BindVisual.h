#pragma once

namespace visual {
// The mirror, its camera's control and the tuning overlay, under their game names.
void BindVisualTypes();
}  // namespace visual
