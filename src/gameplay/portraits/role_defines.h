#pragma once

#include "core/color_utility.h"
#include "gameplay/portraits/skin_color_type.h"

namespace qelmara {

// The limits of a portrait, and the meaning of its colour indices.
class RoleDefines {
 public:
  // 0 is the picture's own colour, 1 to 7 are the tables' presets, 8 to 12 the player's.
  static constexpr int ORIGIN_COLOR_INDEX = 0;
  static constexpr int CUSTOM_COLOR_START_INDEX = 8;
  static constexpr int COLOR_MAX = 13;
  static constexpr HSL DEFAULT_HSL{};
  // The ends of the palette's sliders.
  static constexpr HSL MIN_HSL{0, 0, -100};
  static constexpr HSL MAX_HSL{360, 100, 100};

  static constexpr float EYEBROW_MIN_DISTANCE = -2, EYEBROW_MAX_DISTANCE = 2;
  static constexpr float EYEBROW_MIN_HEIGHT = -2, EYEBROW_MAX_HEIGHT = 1;
  static constexpr float EYEBROW_MIN_SCALE = 0.9f, EYEBROW_MAX_SCALE = 1.1f;
  static constexpr float EYEBROW_MIN_ROTATE = -5, EYEBROW_MAX_ROTATE = 5;
  static constexpr float EYE_MIN_DISTANCE = -2, EYE_MAX_DISTANCE = 0.5f;
  static constexpr float EYE_MIN_HEIGHT = -2, EYE_MAX_HEIGHT = 1;
  static constexpr float EYE_MIN_SCALE = 0.9f, EYE_MAX_SCALE = 1.1f;
  static constexpr float EYE_MIN_ROTATE = -5, EYE_MAX_ROTATE = 5;
  static constexpr float NOSE_MIN_HEIGHT = -1, NOSE_MAX_HEIGHT = 2;
  static constexpr float NOSE_MIN_SCALE = 0.8f, NOSE_MAX_SCALE = 1.1f;
  static constexpr float MOUTH_MIN_HEIGHT = -1, MOUTH_MAX_HEIGHT = 1;
  static constexpr float MOUTH_MIN_SCALE = 0.8f, MOUTH_MAX_SCALE = 1.1f;

  static constexpr bool IsCustomColorIndex(int index) { return index >= CUSTOM_COLOR_START_INDEX && index < COLOR_MAX; }
  // The player's colour at that index if there is one, else the table's.
  static HSL GetHSL(SkinColorType type, int index);
  static HSL GetConfigHSL(SkinColorType type, int index);
};

}  // namespace qelmara
