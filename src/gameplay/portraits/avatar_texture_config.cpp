/*
 * Builds the list of portrait pictures in code and answers lookups by face set, layer and style.
 * The catalogue is made once, on first use, and an index of pointers into it is made on the first
 * lookup. The public lookups go through LayerOf, which gives an empty layer for an unknown pair,
 * so a missing picture is a normal answer and not an error.
 */
#include "gameplay/portraits/avatar_texture_config.h"

#include <fmt/format.h>

#include <map>
#include <numeric>

#include "base/diagnostics/errors.h"
#include "base/diagnostics/log.h"
#include "base/ranges.h"
#include "core/global_defines.h"

namespace qelmara {
namespace {

using namespace GlobalDefines;
using enum AvatarType;
using Styles = std::vector<int>;

constexpr int kSpareFigureSet = 101;
constexpr int kFeatureStyles = 16;
constexpr int kHairStyles = 21;
constexpr int kClothStyles = 26;
constexpr int kHornStyles = 2;
constexpr int kChildStyles = 4;

// Both sides are listed, because left and right have separate pictures even where a portrait
// record keeps one index for the pair.
constexpr AvatarType kFeatures[] = {Nose,    Mouth,    LeftEyebrow, RightEyebrow,
                                    LeftEye, RightEye, LeftEyeball, RightEyeball};

// Features turn and grow about their own centres. Every other layer is drawn on the whole canvas.
// content/art/portraits/ draws to the same measures.
Vec2 CentreOf(AvatarType type) {
  // Pairs mirror each other about x = 256, the middle of the canvas: 304 and 208 are both 48 away.
  // The left side has the larger x. An eyeball shares its eye's centre, so the two stay together
  // when moved or turned. The default is the middle of the canvas.
  switch (type) {
    case Nose:
      return {256, 284};
    case Mouth:
      return {256, 244};
    case LeftEyebrow:
      return {304, 352};
    case RightEyebrow:
      return {208, 352};
    case LeftEye:
    case LeftEyeball:
      return {304, 316};
    case RightEye:
    case RightEyeball:
      return {208, 316};
    default:
      return {256, 300};
  }
}

// UpTo(3) gives 1, 2, 3, and 0 gives an empty list.
Styles UpTo(int count) {
  Styles styles(count);
  std::iota(styles.begin(), styles.end(), 1);
  return styles;
}

// Appends one picture per style. Without a list, the layer gets the single style 1.
void AddLayer(AvatarData& set, AvatarType type, const Styles& styles = {1}) {
  for (const int index : styles) {
    const std::string name = fmt::format("avatar_{}_{}_{}", set.avatarIndex, AvatarTypeExtension::GetName(type), index);
    // The values follow the order of TextureData's fields. The name is also the file name, so for
    // set 101 the picture lies in the folder Avatar_101 and its name starts with avatar_101_.
    set.textures.push_back({index, AvatarTextureConfig::GetAvatarSkinId(set.avatarIndex, type, index),
                            fmt::format("Assets/ABs/Avatar/Texture/Avatar_{}/{}.png", set.avatarIndex, name), name,
                            type, CentreOf(type)});
  }
}

AvatarData SetOf(int faceSet, std::initializer_list<AvatarType> layers) {
  AvatarData set{faceSet, {}};
  for (const AvatarType type : layers) AddLayer(set, type);
  return set;
}

// The three lists are passed in because these layers have gaps that differ between the sets. The
// other layers run without gaps from 1.
AvatarData AdultSet(int faceSet, const Styles& backHair, const Styles& bangs, const Styles& ornaments) {
  AvatarData set = SetOf(faceSet, {Head, Wrinkle, Tail, ForeheadOrnament});
  for (const AvatarType type : kFeatures) AddLayer(set, type, UpTo(kFeatureStyles));
  AddLayer(set, FrontHair, UpTo(kHairStyles));
  AddLayer(set, BackHair, backHair);
  AddLayer(set, FrontBangs, bangs);
  AddLayer(set, HairOrnaments, ornaments);
  AddLayer(set, Cloth, UpTo(kClothStyles));
  // Uses the same count as the clothes, so every cloth style has a body of the same number.
  AddLayer(set, Body, UpTo(kClothStyles));
  AddLayer(set, FrontHorn, UpTo(kHornStyles));
  return set;
}

AvatarData ChildSet(int faceSet) {
  AvatarData set = SetOf(faceSet, {Head, Cloth, Body, Tail, ForeheadOrnament});
  for (const AvatarType type : kFeatures) AddLayer(set, type, UpTo(kChildStyles));
  for (const AvatarType type : {FrontHair, FrontBangs, HairOrnaments}) AddLayer(set, type, UpTo(kChildStyles));
  AddLayer(set, FrontHorn, UpTo(kHornStyles));
  // The other child set has no back hair, so lookups there find an empty layer.
  if (faceSet == AVATAR_CHILD_FEMALE) AddLayer(set, BackHair, UpTo(kChildStyles));
  return set;
}

std::vector<AvatarData> BuildCatalogue() {
  std::vector<AvatarData> sets = {
      SetOf(kSpareFigureSet, {Cloth}),
      AdultSet(AVATAR_ADULT_MALE, {1, 2, 3, 4, 5, 7, 9, 13, 17, 21}, {1, 2, 4, 5, 7, 9, 21},
               {1, 2, 3, 5, 6, 8, 9, 10, 12, 15, 17, 18, 19, 20, 21}),
      AdultSet(AVATAR_ADULT_FEMALE, {1, 3, 4, 5, 6, 7, 9, 10, 12, 17, 19, 21}, {1, 2, 3, 4, 5, 6, 7, 9, 10, 21},
               UpTo(kHairStyles)),
      ChildSet(AVATAR_CHILD_MALE),
      ChildSet(AVATAR_CHILD_FEMALE),
      SetOf(AVATAR_MALE_BLACK, {Cloth}),
      SetOf(AVATAR_FEMALE_BLACK, {Cloth}),
      SetOf(AVATAR_BABY_MALE, {Head, Cloth, HairOrnaments}),
      SetOf(AVATAR_BABY_FEMALE, {Head, Cloth, HairOrnaments}),
  };
  // Includes both ends and takes every number between them, so the constants in this range must
  // stay consecutive.
  for (int figure = AVATAR_YINDU_MALE; figure <= AVATAR_CHAOXIAN_FEMALE; ++figure)
    sets.push_back(SetOf(figure, {Cloth}));
  return sets;
}

using TextureByStyle = std::map<int, const TextureData*>;
using LayerIndex = std::map<std::pair<int, AvatarType>, TextureByStyle>;

// Stores pointers into the catalogue, which stay valid because that vector is static, const and
// never grows after it is built.
LayerIndex BuildAvatarIndexTypeMap() {
  LayerIndex layers;
  for (const AvatarData& set : AvatarTextureConfig::allAvatarData()) {
    for (const TextureData& texture : set.textures) {
      // emplace keeps the first entry and reports a repeat instead of overwriting. A list such as
      // {1, 2, 2} would therefore end in the error below.
      if (layers[{set.avatarIndex, texture.type}].emplace(texture.index, &texture).second) continue;
      // A second picture under one key would hide the first from every portrait.
      const InvalidDataError error(fmt::format("the style {} is listed twice", texture.index));
      LogError("error msg:{}, {}", error.what(), texture.name);
      throw error;
    }
  }
  return layers;
}

const TextureByStyle& LayerOf(int faceSet, AvatarType type) {
  // Built on the first call. If the build throws, the static stays uninitialised and the next call
  // tries again, so a repeated style fails on every lookup.
  static const LayerIndex layers = BuildAvatarIndexTypeMap();
  // Lets callers count or walk a missing layer without a check of their own.
  static const TextureByStyle none;
  const auto found = layers.find({faceSet, type});
  return found != layers.end() ? found->second : none;
}

}  // namespace

const std::vector<AvatarData>& AvatarTextureConfig::allAvatarData() {
  static const std::vector<AvatarData> sets = BuildCatalogue();
  return sets;
}

// Null when the set, the layer or the style does not exist, such as back hair 6 of the adult male
// set.
const TextureData* AvatarTextureConfig::GetTextureData(int faceSet, AvatarType type, int index) {
  const TextureByStyle& layer = LayerOf(faceSet, type);
  const auto found = layer.find(index);
  return found != layer.end() ? found->second : nullptr;
}

// The adult male back hair gives 10, although its highest style is 21. To step through such a
// layer, use GetSortedIndexList.
int AvatarTextureConfig::GetMaxIndex(int faceSet, AvatarType type) { return CountOf(LayerOf(faceSet, type)); }

std::vector<int> AvatarTextureConfig::GetSortedIndexList(int faceSet, AvatarType type) {
  std::vector<int> indices;
  // The map keeps its keys in ascending order, so no sort is needed.
  for (const auto& [index, texture] : LayerOf(faceSet, type)) indices.push_back(index);
  return indices;
}

int AvatarTextureConfig::GetAvatarSkinId(int faceSet, AvatarType type, int index) {
  // Packs the three parts into separate digits: set 101, a type of value 7 and style 3 give
  // 101007003. Ids stay distinct as long as type and style are below 1000, and sets up to 2146
  // then fit a 32-bit int.
  return faceSet * 1'000'000 + static_cast<int>(type) * 1'000 + index;
}

}  // namespace qelmara
