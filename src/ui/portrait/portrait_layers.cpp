#include "ui/portrait/portrait_layers.h"

namespace qelmara {
namespace {

using enum AvatarType;

// The colours that the textures are painted in; content/art/portraits/brush.py has the same.
constexpr Dye::Rgb kPaintedSkin{0xF4, 0xD6, 0xBA};
constexpr Dye::Rgb kPaintedHair{0x3A, 0x30, 0x2E};
constexpr Dye::Rgb kPaintedEye{0x5A, 0x3C, 0x2A};
constexpr Dye::Rgb kPaintedMouth{0xCE, 0x6E, 0x64};

// Wrinkles alone do not show in a list, so the old turn grey as well, and the middle-aged part of the way.
constexpr Dye::Rgb kSilver{0xDC, 0xDA, 0xD6};
constexpr int kOldSilverPercent = 78;
constexpr int kGreyingSilverPercent = 36;
constexpr int kGreyingBrowSilverPercent = 24;
constexpr int kWrinkleStyle = 1;
// The middle-aged show the lines of the brow and the eyes, lighter, but no beard: the old man's is below this line.
constexpr float kGreyingLinesEnd = 18;
constexpr float kGreyingLinesOpacity = 0.55f;

uint8_t ToByte(float channel) { return static_cast<uint8_t>(channel * 255 + 0.5f); }

std::optional<Dye> DyeOf(const PartColor& color, Dye::Rgb painted) {
  if (!color.useHSL) return std::nullopt;
  const Color to = ColorUtility::PhotoshopColorize(color.hsl);
  return Dye{painted, {ToByte(to.r), ToByte(to.g), ToByte(to.b)}};
}

std::optional<Dye> HairDyeOf(const PartColor& color, int silverPercent) {
  const std::optional<Dye> young = DyeOf(color, kPaintedHair);
  if (silverPercent == 0) return young;
  Dye dye = young.value_or(Dye{kPaintedHair, kPaintedHair});
  for (size_t i = 0; i < dye.to.size(); ++i) dye.to[i] += (kSilver[i] - dye.to[i]) * silverPercent / 100;
  return dye;
}

PartPlacement Mirrored(PartPlacement left) { return {left.scale, -left.distance, left.height, -left.rotate}; }

}  // namespace

std::vector<PortraitLayer> LayersOf(const PortraitLook& look) {
  std::vector<PortraitLayer> layers;
  const auto add = [&](AvatarType type, int style, std::optional<Dye> dye = {}, PartPlacement placement = {}) {
    const TextureData* texture = AvatarTextureConfig::GetTextureData(look.avatarIndex, type, style);
    if (texture != nullptr) layers.push_back({texture, placement, dye});
  };
  const bool canAge = AvatarTextureConfig::GetMaxIndex(look.avatarIndex, Wrinkle) > 0;
  const bool isOld = look.openWrinkle && canAge;
  const bool isGreying = look.isGreying && canAge && !isOld;
  const auto skin = DyeOf(look.skinColor, kPaintedSkin);
  const auto eye = DyeOf(look.eyeColor, kPaintedEye);
  const int silver = isOld ? kOldSilverPercent : isGreying ? kGreyingSilverPercent : 0;
  const auto hair = HairDyeOf(look.hairColor, silver);
  const auto eyebrow = HairDyeOf(look.eyebrowColor, isGreying ? kGreyingBrowSilverPercent : silver);

  add(Tail, look.tailIndex);
  add(BackHair, look.hairIndex, hair);
  add(Body, look.clothIndex, skin);
  add(Cloth, look.clothIndex);
  add(Head, look.headIndex, skin);
  add(Nose, look.noseIndex, skin, look.noseST);
  add(Mouth, look.mouthIndex, DyeOf(look.mouthColor, kPaintedMouth), look.mouthST);
  add(LeftEye, look.eyeIndex, {}, look.eyeST);
  add(RightEye, look.eyeIndex, {}, Mirrored(look.eyeST));
  add(LeftEyeball, look.eyeIndex, eye, look.eyeST);
  add(RightEyeball, look.eyeIndex, eye, Mirrored(look.eyeST));
  add(LeftEyebrow, look.eyebrowIndex, eyebrow, look.eyebrowST);
  add(RightEyebrow, look.eyebrowIndex, eyebrow, Mirrored(look.eyebrowST));
  add(ForeheadOrnament, look.foreheadOrnamentIndex);
  add(FrontHair, look.hairIndex, hair);
  if (isOld) add(Wrinkle, kWrinkleStyle);
  if (isGreying) {
    add(Wrinkle, kWrinkleStyle);
    layers.back().cutBelow = kGreyingLinesEnd;
    layers.back().opacity = kGreyingLinesOpacity;
  }
  add(FrontBangs, look.hairIndex, hair);
  add(HairOrnaments, look.hairIndex);
  add(FrontHorn, look.frontHornIndex);
  return layers;
}

}  // namespace qelmara
