#include "ui/portrait/portrait_layers.h"

#include <algorithm>

#include "core/global_defines.h"
#include "ui/portrait/portrait_age.h"

namespace qelmara {
namespace {

using enum AvatarType;

// The colours that the textures are painted in; content/art/portraits/brush.py has the same.
constexpr Dye::Rgb kPaintedSkin{0xF4, 0xD6, 0xBA};
constexpr Dye::Rgb kPaintedHair{0x3A, 0x30, 0x2E};
constexpr Dye::Rgb kPaintedEye{0x5A, 0x3C, 0x2A};
constexpr Dye::Rgb kPaintedMouth{0xCE, 0x6E, 0x64};
// A man's lips take half their colour from this: the rouge of a bride's on a man's face read as a woman's.
constexpr Dye::Rgb kMansLip{0xB0, 0x7C, 0x70};

// A woman's brows are drawn finer and a little softer than the style's line: a bride under the catalogue's heavier
// brows read as a young man beside her groom.
constexpr float kWomansBrowWeight = 0.7f;
constexpr float kWomansBrowOpacity = 0.85f;

constexpr int kWrinkleStyle = 1;
// Wrinkles alone do not show in a list, so the old turn grey as well, and the middle-aged part of the way, with the
// lines of the brow and the eyes, lighter, above this line.
constexpr Dye::Rgb kSilver{0xDC, 0xDA, 0xD6};
constexpr float kFirstLinesEnd = 18;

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
  // Greying hair loses its colour faster than it lightens: lightened alone, brown reads as a lighter brown, and black
  // as grey all over.
  const int grey = (dye.to[0] * 3 + dye.to[1] * 6 + dye.to[2]) / 10;
  const int faded = std::min(100, silverPercent * 2);
  for (size_t i = 0; i < dye.to.size(); ++i) {
    const int dull = dye.to[i] + (grey - dye.to[i]) * faded / 100;
    dye.to[i] = static_cast<uint8_t>(dull + (kSilver[i] - dull) * silverPercent / 100);
  }
  return dye;
}

std::optional<Dye> MouthDyeOf(const PortraitLook& look) {
  std::optional<Dye> dye = DyeOf(look.mouthColor, kPaintedMouth);
  if (look.avatarIndex != GlobalDefines::AVATAR_ADULT_MALE) return dye;
  if (!dye) dye = Dye{kPaintedMouth, kPaintedMouth};
  for (size_t i = 0; i < dye->to.size(); ++i) dye->to[i] = static_cast<uint8_t>((dye->to[i] + kMansLip[i]) / 2);
  return dye;
}

PartPlacement Mirrored(PartPlacement left) { return {left.scale, -left.distance, left.height, -left.rotate}; }

}  // namespace

std::vector<PortraitLayer> LayersOf(const PortraitLook& look) {
  const bool canAge = AvatarTextureConfig::GetMaxIndex(look.avatarIndex, Wrinkle) > 0;
  const bool isOld = look.openWrinkle && canAge;
  const AgeLook age = AgeLookOf(look.avatarIndex, look.age, look.mouthIndex);
  const auto feature = [&](PartPlacement placement, int which) {
    placement.scale *= age.featureScale[which];
    placement.height -= age.featureDrop + age.stoop;
    return placement;
  };
  const PartPlacement eyeST = feature(look.eyeST, 0), eyebrowST = feature(look.eyebrowST, 1);
  const PartPlacement noseST = feature(look.noseST, 2), mouthST = feature(look.mouthST, 3);
  const PartPlacement sunk{.height = -age.stoop};

  std::vector<PortraitLayer> layers;
  const auto add = [&](const TextureData* texture, PartPlacement placement = {}, std::optional<Dye> dye = {}) {
    if (texture != nullptr) layers.push_back({texture, placement, dye});
    return texture != nullptr;
  };
  const auto part = [&](AvatarType type, int style) {
    return AvatarTextureConfig::GetTextureData(look.avatarIndex, type, style);
  };
  const auto skin = DyeOf(look.skinColor, kPaintedSkin);
  const auto eye = DyeOf(look.eyeColor, kPaintedEye);
  const auto hair = HairDyeOf(look.hairColor, age.hairSilverPercent);
  const auto eyebrow = HairDyeOf(look.eyebrowColor, age.browSilverPercent);

  add(part(Tail, look.tailIndex));
  add(part(BackHair, look.hairIndex), sunk, hair);
  if (add(part(Body, look.clothIndex), {}, skin)) layers.back().widthScale = age.bodyWidth;
  if (add(part(Cloth, look.clothIndex))) layers.back().widthScale = age.bodyWidth;
  if (add(part(Head, look.headIndex), sunk, skin)) layers.back().widthScale = age.headWidth;
  add(part(Nose, look.noseIndex), noseST, skin);
  add(part(Mouth, look.mouthIndex), mouthST, MouthDyeOf(look));
  add(part(LeftEye, look.eyeIndex), eyeST);
  add(part(RightEye, look.eyeIndex), Mirrored(eyeST));
  add(part(LeftEyeball, look.eyeIndex), eyeST, eye);
  add(part(RightEyeball, look.eyeIndex), Mirrored(eyeST), eye);
  const bool isWoman = look.avatarIndex == GlobalDefines::AVATAR_ADULT_FEMALE;
  for (const auto& [side, placement] : {std::pair{LeftEyebrow, eyebrowST}, {RightEyebrow, Mirrored(eyebrowST)}}) {
    if (add(part(side, look.eyebrowIndex), placement, eyebrow) && isWoman) {
      layers.back().heightScale = kWomansBrowWeight;
      layers.back().opacity = kWomansBrowOpacity;
    }
  }
  add(part(ForeheadOrnament, look.foreheadOrnamentIndex), sunk);
  add(part(FrontHair, look.hairIndex), sunk, hair);
  if (isOld) {
    add(part(Wrinkle, kWrinkleStyle), sunk);
  } else if (age.showsFirstLines && add(part(Wrinkle, kWrinkleStyle), sunk)) {
    if (!age.firstLinesWhole) layers.back().cutBelow = kFirstLinesEnd;
    layers.back().opacity = age.firstLinesOpacity;
  }
  for (const TextureData* lines : age.lines) {
    if (add(lines, sunk)) layers.back().opacity = age.linesOpacity;
  }
  add(age.beard, mouthST, eyebrow);
  add(part(FrontBangs, look.hairIndex), sunk, hair);
  add(part(HairOrnaments, look.hairIndex), sunk);
  add(part(FrontHorn, look.frontHornIndex), sunk);
  return layers;
}

}  // namespace qelmara
