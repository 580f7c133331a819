/*
 * Gives the portrait editor one set of operations for parts that differ in what they can change. A
 * table holds one row for each part, with member pointers into PortraitLook, and each RoleSkinData
 * refers to its row. A null pointer in the row means that the part lacks the setting. Changes of
 * style, placement and colour need ApplyGraphic first, and the colour index needs ApplyComponent;
 * until then the getters give resting values and the setters return.
 */
#include "ui/portrait/role_skin_data.h"

#include <array>

#include "gameplay/portraits/avatar_fields.h"
#include "gameplay/portraits/role_defines.h"
#include "ui/portrait/avatar_graphic.h"

namespace qelmara {

using enum RoleAdjustType;
using L = PortraitLook;
using R = RoleDefines;

namespace {

struct AdjustRange {
  float min = 0;
  float max = 0;
};

}  // namespace

struct RoleSkinData::Part {
  RoleSkinType type;
  std::string_view name;
  int L::*skinIndex = nullptr;
  PartPlacement L::*placement = nullptr;
  std::span<const RoleAdjustType> adjustTypes;
  // Min and Max index this by the enum's value, so a row lists spacing, height, size and angle in
  // that order, with {} for a way it lacks. The order of adjustTypes is free.
  std::array<AdjustRange, 4> ranges{};  // By RoleAdjustType.
  const avatar_fields::Tint* tint = nullptr;
  PartColor L::*color = nullptr;
  bool L::*sync = nullptr;
};

namespace {

constexpr RoleAdjustType kEveryWay[] = {间距, 高度, 缩放, 角度};
constexpr RoleAdjustType kUpAndSize[] = {高度, 缩放};

// clang-format off
const RoleSkinData::Part kParts[] = {
    {RoleSkinType::Avatar, ""},
    {RoleSkinType::Head, "肤色", &L::headIndex, nullptr, {}, {},
     &avatar_fields::kSkinTint, &L::skinColor},
    {RoleSkinType::Hair, "发型", &L::hairIndex, nullptr, {}, {},
     &avatar_fields::kHairTint, &L::hairColor, &L::hairHSLSync},
    {RoleSkinType::Eyebrow, "眉毛", &L::eyebrowIndex, &L::eyebrowST, kEveryWay,
     {{{R::EYEBROW_MIN_DISTANCE, R::EYEBROW_MAX_DISTANCE}, {R::EYEBROW_MIN_HEIGHT, R::EYEBROW_MAX_HEIGHT},
       {R::EYEBROW_MIN_SCALE, R::EYEBROW_MAX_SCALE}, {R::EYEBROW_MIN_ROTATE, R::EYEBROW_MAX_ROTATE}}},
     &avatar_fields::kEyebrowTint, &L::eyebrowColor, &L::eyebrowHSLSync},
    {RoleSkinType::Eye, "眼睛", &L::eyeIndex, &L::eyeST, kEveryWay,
     {{{R::EYE_MIN_DISTANCE, R::EYE_MAX_DISTANCE}, {R::EYE_MIN_HEIGHT, R::EYE_MAX_HEIGHT},
       {R::EYE_MIN_SCALE, R::EYE_MAX_SCALE}, {R::EYE_MIN_ROTATE, R::EYE_MAX_ROTATE}}},
     &avatar_fields::kEyeTint, &L::eyeColor},
    {RoleSkinType::Nose, "鼻子", &L::noseIndex, &L::noseST, kUpAndSize,
     {{{}, {R::NOSE_MIN_HEIGHT, R::NOSE_MAX_HEIGHT}, {R::NOSE_MIN_SCALE, R::NOSE_MAX_SCALE}, {}}}},
    {RoleSkinType::Mouth, "嘴巴", &L::mouthIndex, &L::mouthST, kUpAndSize,
     {{{}, {R::MOUTH_MIN_HEIGHT, R::MOUTH_MAX_HEIGHT}, {R::MOUTH_MIN_SCALE, R::MOUTH_MAX_SCALE}, {}}},
     &avatar_fields::kMouthTint, &L::mouthColor},
    {RoleSkinType::Cloth, "服装", &L::clothIndex},
};
// clang-format on

float& Component(PartPlacement& placement, RoleAdjustType adjust) {
  switch (adjust) {
    case 间距:
      return placement.distance;
    case 高度:
      return placement.height;
    case 缩放:
      return placement.scale;
    case 角度:
      // Leaves the switch for the return below, so that the function returns a reference on every
      // path.
      break;
  }
  return placement.rotate;
}

const RoleSkinData::Part& PartOf(RoleSkinType type) {
  for (const RoleSkinData::Part& part : kParts) {
    if (part.type == type) return part;
  }
  // The first row has no settings at all, so a type without a row of its own can change nothing.
  return kParts[0];
}

}  // namespace

std::string_view Chinese(RoleSkinType type) { return PartOf(type).name; }

// The row is referred to, not copied; kParts lasts as long as the program.
RoleSkinData::RoleSkinData(RoleSkinType type) : part_(PartOf(type)) {}

RoleSkinType RoleSkinData::type() const { return part_.type; }

int RoleSkinData::skinIndexGetter() const {
  return graphic_ != nullptr && part_.skinIndex != nullptr ? graphic_->look().*part_.skinIndex : 0;
}

void RoleSkinData::ChangeSkin(int index) {
  // Picking the style already shown stops here, before mutableLook is called.
  if (graphic_ == nullptr || part_.skinIndex == nullptr || index == skinIndexGetter()) return;
  graphic_->mutableLook().*part_.skinIndex = index;
}

std::span<const RoleAdjustType> RoleSkinData::adjustTypes() const { return part_.adjustTypes; }

float RoleSkinData::Min(RoleAdjustType adjust) const { return part_.ranges[static_cast<int>(adjust)].min; }

float RoleSkinData::Max(RoleAdjustType adjust) const { return part_.ranges[static_cast<int>(adjust)].max; }

PartPlacement RoleSkinData::stGetter() const {
  return graphic_ != nullptr && part_.placement != nullptr ? graphic_->look().*part_.placement : PartPlacement{};
}

float RoleSkinData::Value(RoleAdjustType adjust) const {
  // Component needs something it can write to, so it is given a local copy.
  PartPlacement placement = stGetter();
  return Component(placement, adjust);
}

void RoleSkinData::Change(RoleAdjustType adjust, float value) {
  if (graphic_ == nullptr || part_.placement == nullptr) return;
  Component(graphic_->mutableLook().*part_.placement, adjust) = value;
}

// At a scale of 0 the feature would vanish, so its rest is 1.
void RoleSkinData::Reset(RoleAdjustType adjust) { Change(adjust, adjust == 缩放 ? 1.0f : 0.0f); }

bool RoleSkinData::showColor() const { return part_.tint != nullptr; }

SkinColorType RoleSkinData::skinColorType() const {
  return part_.tint != nullptr ? part_.tint->group : SkinColorType::SkinColor;
}

int RoleSkinData::selectColorIndexGetter() const {
  return component_ != nullptr && part_.tint != nullptr ? part_.tint->Get(*component_) : 0;
}

void RoleSkinData::ChangeColorIndex(int index) {
  if (component_ == nullptr || part_.tint == nullptr) return;
  // The record is written even when no graphic is set; ChangeColor then does nothing.
  part_.tint->Set(*component_, index);
  const bool isOwn = index == RoleDefines::ORIGIN_COLOR_INDEX;
  // For the texture's own colour the HSL passed is not used, as ChangeColor leaves the remembered
  // one alone.
  ChangeColor(isOwn, isOwn ? RoleDefines::DEFAULT_HSL : RoleDefines::GetHSL(skinColorType(), index));
}

void RoleSkinData::ChangeColor(bool oriColor, HSL color) {
  if (graphic_ == nullptr || part_.color == nullptr) return;
  // Starts from the present setting, so that switching the colour off keeps its HSL. The result
  // goes through SetPartColor, whereas the other setters write through mutableLook.
  PartColor shown = graphic_->look().*part_.color;
  shown.useHSL = !oriColor;
  if (!oriColor) shown.hsl = color;
  graphic_->SetPartColor(part_.color, shown);
}

bool RoleSkinData::skinSyncGetter() const {
  return graphic_ != nullptr && part_.sync != nullptr && graphic_->look().*part_.sync;
}

void RoleSkinData::ChangeColorSync() {
  if (graphic_ == nullptr || part_.sync == nullptr) return;
  graphic_->mutableLook().*part_.sync = !skinSyncGetter();
}

}  // namespace qelmara
