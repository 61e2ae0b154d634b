// The simulated ads' made-up creatives: games that do not exist, each with
// its name, a line of pitch, a button caption, its colours and an icon,
// drawn in code. Which one an ad shows follows from its unit and serial, so
// the same ad always looks the same.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Rect.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace engine::ads {

struct AdCreative {
  const char* name;
  const char* pitch;
  const char* action;  // the button's caption on the picture
  Color sky, ground, accent;
  IconShape icon;
};

const AdCreative& CreativeFor(std::string_view adUnitId, uint64_t serial = 0);

// The picture of a creative laid into an object: its scene (sky, ground,
// a big icon), the game's name and pitch, its button and the "Ad" badge.
// Made once; Paint changes which creative it shows, Place where its parts sit.
class CreativeArt {
 public:
  explicit CreativeArt(GameObject* holder);
  void Paint(const AdCreative& creative);
  // Lays the parts out over `size` (the holder's own size): a wide strip
  // puts them in a row, a taller picture stacks them.
  void Place(Vector2 size);

 private:
  Image* sky_ = nullptr;
  Image* ground_ = nullptr;
  Image* tile_ = nullptr;
  Icon* icon_ = nullptr;
  Text* name_ = nullptr;
  Text* pitch_ = nullptr;
  Image* action_ = nullptr;
  Text* actionCaption_ = nullptr;
  Image* badge_ = nullptr;
};

}  // namespace engine::ads
