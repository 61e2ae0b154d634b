// The game's colours, one name per use (docs/art-style.md says where each goes).
#pragma once

#include "platform/engine/Math.h"

namespace scenes::palette {

// Alpha comes only from the second argument: bits above the low 24 of rgb are masked off, so
// 0xff2fe0a0 gives the same colour as 0x2fe0a0.
constexpr engine::Color Hex(unsigned rgb, float alpha = 1) {
  // Dividing by 255.0f maps 0xff to exactly 1 and keeps the division in floats; whole-number
  // division would turn each channel below 255 into 0. 0x4a5061 splits into 74, 80 and 97, or
  // about 0.290, 0.314 and 0.380.
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

// A named colour seen through: glass pads, backdrops behind a screen.
constexpr engine::Color WithAlpha(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// Light and air.
inline constexpr engine::Color kSun = Hex(0xfff1d6);
inline constexpr engine::Color kSkyLight = Hex(0xbfd9f2);
inline constexpr engine::Color kShadow = Hex(0x5b6a8c);
inline constexpr engine::Color kSkyZenith = Hex(0x4f9be0);
inline constexpr engine::Color kSkyHorizon = Hex(0xcfe6f5);

// The street.
inline constexpr engine::Color kAsphalt = Hex(0x4a5061);
inline constexpr engine::Color kLanePaint = Hex(0xf4f4ee);
inline constexpr engine::Color kCentreLine = Hex(0xf2c230);
inline constexpr engine::Color kKerb = Hex(0xb9b4aa);
inline constexpr engine::Color kPavement = Hex(0xd8d0c2);
inline constexpr engine::Color kGrass = Hex(0x8cc63f);
inline constexpr engine::Color kLawnPath = Hex(0xe3cf9e);
inline constexpr engine::Color kTreeCrown = Hex(0x4fa34a);
inline constexpr engine::Color kTrunk = Hex(0x8a5a3b);
inline constexpr engine::Color kStreetMetal = Hex(0x5d6670);

// The harbour: the sea (mirrors the sky and the town), the quay's stone,
// boats' hulls and the lighthouse's bands.
inline constexpr engine::Color kSea = Hex(0x1f6f9a);
inline constexpr engine::Color kQuayStone = Hex(0xa89f8f);
inline constexpr engine::Color kHullPaints[] = {Hex(0xe9e4d8), Hex(0x2f5d8a), Hex(0xc8553d)};
inline constexpr engine::Color kLighthouseBand = Hex(0xd8453a);

// Buildings: walls in warm pastels, roofs a step darker, windows cool.
inline constexpr engine::Color kWalls[] = {Hex(0xf3e3c3), Hex(0xf5c6a5), Hex(0xd9825b),
                                           Hex(0xb7cfa4), Hex(0xa9cde8), Hex(0xe8b4b8)};
inline constexpr engine::Color kWindow = Hex(0x7f93a8);
// Warm where kWindow is cool: red 255 over blue 122, against red 127 under blue 168.
inline constexpr engine::Color kWindowLit = Hex(0xffd77a);
inline constexpr engine::Color kShopAwning[] = {Hex(0xe0533d), Hex(0x2f8f83), Hex(0xf2a541)};

// Vehicles and people.
inline constexpr engine::Color kCarBodies[] = {Hex(0xe94f37), Hex(0x3f88c5), Hex(0xf6f7eb),
                                               Hex(0x44bba4), Hex(0x393e41), Hex(0xf2c14e)};
inline constexpr engine::Color kTaxi = Hex(0xf7c325);
inline constexpr engine::Color kPolice = Hex(0x1f3a93);
// Also the rider's visor in AddSeatedRider, so a change here shows there too.
inline constexpr engine::Color kGlass = Hex(0x2e3f52);
inline constexpr engine::Color kTyre = Hex(0x26282c);
inline constexpr engine::Color kChrome = Hex(0xc9d1d9);
// PersonLookNumber picks entry number * 3 + 1, wrapped by the count: numbers 0 to 3 give entries
// 1, 0, 3 and 2. A count divisible by three would leave most tones unused; with three tones, each
// person would get entry 1.
inline constexpr engine::Color kSkinTones[] = {Hex(0xf1c7a5), Hex(0xd59e78), Hex(0xa86b4a), Hex(0x6e4630)};
inline constexpr engine::Color kPizzaBox = Hex(0xc8a06a);
inline constexpr engine::Color kTrousers[] = {Hex(0x3b4a6b), Hex(0x5a4132), Hex(0x2f3340), Hex(0x6a7d94)};
// Picked by number * 2 + 1, wrapped: numbers 0 to 4 give entries 1, 3, 0, 2 and 4. Keep the count
// odd, since with six colours only entries 1, 3 and 5 would ever be reached.
inline constexpr engine::Color kHair[] = {Hex(0x2b1d14), Hex(0x6b4226), Hex(0xd1a25a), Hex(0x1d1d22), Hex(0x9a9a9a)};
inline constexpr engine::Color kCourierJacket = Hex(0xe0533d);
inline constexpr engine::Color kHeadlight = Hex(0xfff4c2);
inline constexpr engine::Color kTailLight = Hex(0xc8102e);
inline constexpr engine::Color kSirenRed = Hex(0xff2a3d);
inline constexpr engine::Color kSirenBlue = Hex(0x2d7dff);
// The garage's five bikes: each its own paint and trim.
inline constexpr engine::Color kBikePaints[] = {Hex(0xd94a3d), Hex(0xf28c28), Hex(0x7a1f3d), Hex(0x2e9e6a),
                                                Hex(0x2b2d33)};
// Five entries to match the five of kBikePaints; a bike added to one list needs its entry in the
// other.
inline constexpr engine::Color kBikeTrims[] = {Hex(0xf3e3c3), Hex(0x2b2d33), Hex(0xe8c36a), Hex(0xf6f7eb),
                                               Hex(0xc9d1d9)};

// Meaning.
inline constexpr engine::Color kGuide = Hex(0x2fe0a0);
inline constexpr engine::Color kDanger = Hex(0xe5383b);
inline constexpr engine::Color kCoin = Hex(0xffc83d);
inline constexpr engine::Color kXp = Hex(0x8e7cff);

// Interface.
inline constexpr engine::Color kPanel = Hex(0x23304a);
inline constexpr engine::Color kPanelEdge = Hex(0x151d2e);
inline constexpr engine::Color kPanelLight = Hex(0xf6efe2);
inline constexpr engine::Color kButton = Hex(0xff8a3d);
// A colour of its own, not worked out from kButton, so a new kButton needs a new pressed shade
// here as well.
inline constexpr engine::Color kButtonPressed = Hex(0xd9692a);
// Nearly grey: its channels 139, 143 and 153 lie within 14 of each other, while those of kButton
// spread over 194.
inline constexpr engine::Color kButtonDisabled = Hex(0x8b8f99);
inline constexpr engine::Color kButtonText = Hex(0x2a1a10);
inline constexpr engine::Color kFocus = Hex(0x6fe3ff);
inline constexpr engine::Color kText = Hex(0xffffff);
inline constexpr engine::Color kTextDark = Hex(0x1e2433);

}  // namespace scenes::palette
