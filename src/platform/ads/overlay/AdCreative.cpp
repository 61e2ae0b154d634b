/*
 * Picks a made-up creative from a fixed table and draws it with UI images and texts. CreativeFor
 * chooses the table entry; a CreativeArt builds its parts once in the constructor, blank and
 * unplaced, then Paint fills in colours, icon and texts while Place sets positions and font sizes.
 * The two touch separate properties, so they can run in either order, and a resize needs only
 * Place. Both work on the part pointers the constructor stored, so the holder's children must
 * outlive those calls.
 */
#include "platform/ads/overlay/AdCreative.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/ads/overlay/AdOverlayWidgets.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine::ads {

namespace {

// Splits 0xRRGGBB into channels from 0 to 1, fully opaque: 0xffc83d gives red 255/255 = 1, green
// 200/255 = 0.78 and blue 61/255 = 0.24.
constexpr Color Hex(unsigned rgb) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
}

const std::array<AdCreative, 6> kCreatives{{
    {"Bubble Garden", "Pop, match and grow!", "PLAY FREE", Hex(0x7fd3f7), Hex(0x6cc24a), Hex(0xff5d8f),
     IconShape::Star},
    {"Goblin Golf", "Hole in one? Hole in fun!", "INSTALL", Hex(0xb9e3ff), Hex(0x3f9b4b), Hex(0xf7b32b),
     IconShape::Pin},
    {"Rocket Rancher", "Herd cows across the stars", "PLAY NOW", Hex(0x2b2d6e), Hex(0x5a3f8c), Hex(0xff8a3d),
     IconShape::Play},
    {"Cozy Cafe Tycoon", "Brew your dream cafe", "INSTALL", Hex(0xffe3c2), Hex(0xc77b4a), Hex(0x7a4cff),
     IconShape::Cart},
    {"Tile Tide", "Relaxing puzzles by the sea", "PLAY FREE", Hex(0x9be7e1), Hex(0xf2d7a0), Hex(0x1f7a8c),
     IconShape::Clock},
    {"Gear Knights", "Build. Battle. Win.", "PLAY NOW", Hex(0xcfd8e3), Hex(0x6b7a8f), Hex(0xe5383b), IconShape::Gear},
}};

const Color kInk = Hex(0x1e2433);
const Color kWhite{1, 1, 1, 1};
const Color kBadge = Hex(0xffc83d);

// The 1x1 rect is only a placeholder until Place gives the part its real one.
Image* Rounded(GameObject* parent, const std::string& name, Color color, float radius) {
  Image* image = AddFill(AddAt(parent, name, {0, 0, 1, 1}), color);
  image->cornerRadius = radius;
  return image;
}

}  // namespace

const AdCreative& CreativeFor(std::string_view adUnitId, uint64_t serial) {
  // Neighbouring serials of one unit step through the table in order and wrap: if the hash leaves
  // remainder 4 of 6, serial 0 gives entry 4 and serial 3 gives entry 1.
  const size_t index = (std::hash<std::string_view>{}(adUnitId) + serial) % kCreatives.size();
  return kCreatives[index];
}

CreativeArt::CreativeArt(GameObject* holder) {
  sky_ = AddFill(AddStretched(holder, "Sky"), kWhite);
  sky_->cornerRadius = 0;  // a gradient draws square; the strip's rounded frame shows round
  ground_ = Rounded(holder, "Ground", kWhite, 12);
  tile_ = Rounded(holder, "AppIcon", kWhite, 24);
  tile_->edgeWidth = 4;
  tile_->edgeColor = kWhite;
  // The icon is a child of the tile, so it moves with it and Place gives its rect in tile
  // coordinates.
  icon_ = AddAt(tile_->gameObject(), "Icon", {0, 0, 1, 1})->AddComponent<Icon>();
  icon_->outline = kInk;
  name_ = AddCaption(AddAt(holder, "Name", {0, 0, 1, 1}), "", 40, kWhite);
  name_->face = FontFace::Display;
  pitch_ = AddCaption(AddAt(holder, "Pitch", {0, 0, 1, 1}), "", 24, kWhite);
  action_ = Rounded(holder, "Action", kWhite, 24);
  actionCaption_ = AddCaption(AddStretched(action_->gameObject(), "Caption"), "", 28, kInk);
  badge_ = Rounded(holder, "Badge", kBadge, 6);
  AddCaption(AddStretched(badge_->gameObject(), "Caption"), "Ad", 22, kInk);
}

void CreativeArt::Paint(const AdCreative& creative) {
  sky_->color = creative.sky;
  // The top of the gradient is a deeper, bluer sky. Only blue is raised, so only blue needs the
  // cap: 0xf7 is 0.97, and 1.07 after scaling becomes 1.
  sky_->topColor = Color{creative.sky.r * 0.8f, creative.sky.g * 0.85f, std::min(1.0f, creative.sky.b * 1.1f), 1};
  ground_->color = creative.ground;
  tile_->color = creative.accent;
  icon_->shape = creative.icon;
  icon_->color = kWhite;
  name_->text = creative.name;
  // Sum of the three channels, at most 3, to choose readable text: sky 0x7fd3f7 sums to 2.29 and
  // gets dark ink, 0x2b2d6e sums to 0.78 and gets white.
  const float light = creative.sky.r + creative.sky.g + creative.sky.b;
  name_->color = light > 2.2f ? kInk : kWhite;
  pitch_->text = creative.pitch;
  pitch_->color = name_->color;
  action_->color = creative.accent;
  actionCaption_->text = creative.action;
  actionCaption_->color = kWhite;
}

void CreativeArt::Place(Vector2 size) {
  const float w = size.x, h = size.y;
  // The comparison is strict: 300x100 is a strip, 250x100 still a card.
  if (w > 2.5f * h) {  // a strip: icon, name over pitch, button
    // The badge takes the top-left corner; the app icon starts right of it.
    const float pad = h * 0.14f, tile = h - 2 * pad, left = 56;
    PlaceAt(ground_->gameObject(), {0, 0, w, h * 0.3f});
    PlaceAt(tile_->gameObject(), {left, pad, tile, tile});
    // At 800x100 the pad is 14 and the tile 72, so the text runs from 142 to 486 and the button
    // starts at 594.
    PlaceAt(name_->gameObject(), {left + tile + pad, h * 0.42f, w * 0.5f - left, h * 0.5f});
    PlaceAt(pitch_->gameObject(), {left + tile + pad, h * 0.08f, w * 0.5f - left, h * 0.36f});
    name_->fontSize = static_cast<int>(h * 0.34f);
    pitch_->fontSize = static_cast<int>(h * 0.2f);
    PlaceAt(action_->gameObject(), {w - w * 0.24f - pad, h * 0.25f, w * 0.24f, h * 0.5f});
    actionCaption_->fontSize = static_cast<int>(h * 0.2f);
  } else {  // a card: the scene with a big icon, the name, the pitch, the button
    const float tile = std::min(w, h) * 0.34f;
    PlaceAt(ground_->gameObject(), {0, 0, w, h * 0.42f});
    PlaceAt(tile_->gameObject(), {(w - tile) / 2, h * 0.5f, tile, tile});
    PlaceAt(name_->gameObject(), {w * 0.05f, h * 0.3f, w * 0.9f, h * 0.14f});
    PlaceAt(pitch_->gameObject(), {w * 0.05f, h * 0.22f, w * 0.9f, h * 0.08f});
    name_->fontSize = static_cast<int>(std::min(h * 0.1f, w * 0.09f));
    pitch_->fontSize = static_cast<int>(std::min(h * 0.05f, w * 0.05f));
    PlaceAt(action_->gameObject(), {w * 0.25f, h * 0.05f, w * 0.5f, h * 0.12f});
    actionCaption_->fontSize = static_cast<int>(h * 0.05f);
  }
  // Half the height makes the button's ends round. This must follow the PlaceAt above, which sets
  // sizeDelta to the button's real size.
  action_->cornerRadius = 0.5f * action_->gameObject()->GetComponent<RectTransform>()->sizeDelta.y;
  const Vector2 tileSize = tile_->gameObject()->GetComponent<RectTransform>()->sizeDelta;
  // A 15% margin on each side leaves the middle 70% of the tile.
  PlaceAt(icon_->gameObject(), {tileSize.x * 0.15f, tileSize.y * 0.15f, tileSize.x * 0.7f, tileSize.y * 0.7f});
  // Ends at x = 56, exactly where the strip's tile starts; change the two together.
  PlaceAt(badge_->gameObject(), {8, h - 40, 48, 32});
}

}  // namespace engine::ads
