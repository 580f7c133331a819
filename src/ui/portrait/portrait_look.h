#pragma once

#include <compare>

#include "core/color_utility.h"

namespace qelmara {

// A feature's size, and its shift in canvas units: away from the centre line, and upwards.
struct PartPlacement {
  float scale = 1;
  float distance = 0;
  float height = 0;
  float rotate = 0;  // Degrees; positive lifts the outer end.

  friend auto operator<=>(const PartPlacement&, const PartPlacement&) = default;
};

// A part's recolouring. The colour is remembered while it is switched off.
struct PartColor {
  bool useHSL = false;
  HSL hsl;

  friend bool operator==(const PartColor&, const PartColor&) = default;
};

// Everything that decides what a portrait shows. A style that the face set lacks shows nothing.
struct PortraitLook {
  int avatarIndex = -1;
  int headIndex = -1;
  int noseIndex = -1;
  int clothIndex = -1;
  int mouthIndex = -1;
  int hairIndex = -1;
  int eyebrowIndex = -1;
  int eyeIndex = -1;
  int frontHornIndex = -1;
  int tailIndex = -1;
  int foreheadOrnamentIndex = -1;

  PartPlacement noseST;
  PartPlacement mouthST;
  PartPlacement eyebrowST;
  PartPlacement eyeST;

  PartColor skinColor;
  PartColor mouthColor;
  PartColor hairColor;
  PartColor eyebrowColor;
  PartColor eyeColor;
  // While both are on, hair and eyebrows are recoloured together.
  bool hairHSLSync = true;
  bool eyebrowHSLSync = true;

  bool openWrinkle = false;
  int age = 0;  // The years that a grown face shows; 0 for none.
  bool grayscale = false;

  friend bool operator==(const PortraitLook&, const PortraitLook&) = default;
};

}  // namespace qelmara
