/*
 * Steps each part of a face through the styles that its face set has unlocked, and keeps preview
 * and record in agreement. Init comes first: it ties the part models to the record and the
 * preview, builds the style lists and replaces styles the set doesn't hold. After that each style
 * change runs through MoveKind, which notes the position, changes the preview and copies it back
 * into the record. The tables, models and lists here share one index, the numeric value of
 * AvatarGenPart.
 */
#include "ui/screens/people/role_create/avatar_gen_skin_controller.h"

#include <algorithm>

#include "base/ranges.h"
#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "gameplay/portraits/avatar_fields.h"
#include "gameplay/portraits/role_avatar_component.h"
#include "gameplay/roles/role_manager.h"
#include "ui/portrait/avatar_graphic.h"

namespace qelmara {
namespace {

// Picked by the part's numeric value, so the rows must stay in the enum's order: the third, with
// all seven controls, is 眉毛, and the last, with styles alone, is 服装.
constexpr AvatarGenPartUIConfig kConfigs[] = {
    {.showColor = true},
    {.showKind = true, .showColor = true, .showColorSync = true},
    {true, true, true, true, true, true, true},
    {.showKind = true,
     .showColor = true,
     .showSize = true,
     .showHeight = true,
     .showDistance = true,
     .showAngle = true},
    {.showKind = true, .showSize = true, .showHeight = true},
    {.showKind = true, .showColor = true, .showSize = true, .showHeight = true},
    {.showKind = true},
};

struct SupportedSkin {
  AvatarSkin skin;
  const avatar_fields::Style* style;
};

// Must follow the order of AvatarGenPart as well, because Init picks the row by Slot(part).
constexpr SupportedSkin kSupportedSkins[] = {
    {AvatarSkin::Head, &avatar_fields::kHead},       {AvatarSkin::Hair, &avatar_fields::kHair},
    {AvatarSkin::Eyebrow, &avatar_fields::kEyebrow}, {AvatarSkin::Eye, &avatar_fields::kEye},
    {AvatarSkin::Nose, &avatar_fields::kNose},       {AvatarSkin::Mouth, &avatar_fields::kMouth},
    {AvatarSkin::Cloth, &avatar_fields::kCloth},
};

}  // namespace

const AvatarGenPartUIConfig& AvatarGenPartConfigs::Config(AvatarGenPart part) {
  return kConfigs[static_cast<int>(part)];
}

AvatarGenSkinController::AvatarGenSkinController() {
  for (const AvatarGenPart part : kAvatarGenParts) models_.emplace_back(AvatarGenPartConfigs::Part2SkinType(part));
}

void AvatarGenSkinController::Init(msg::RoleAvatar& record, AvatarGraphic& graphic) {
  record_ = &record;
  graphic_ = &graphic;
  for (RoleSkinData& model : models_) {
    model.ApplyGraphic(graphic_);
    model.ApplyComponent(record_);
  }

  const RoleAvatarComponent& unlocks = RoleManager::Instance().roleAvatarComponent();
  for (const AvatarGenPart part : kAvatarGenParts) {
    const SupportedSkin& supported = kSupportedSkins[Slot(part)];
    std::vector<int>& kinds = showIndexLists_[Slot(part)];
    kinds = unlocks.GetUnlockList(record_->avatar_index(), supported.skin);
    // Positions count from 0. With kinds {3, 5, 9} a record style of 5 gives 1, and a missing 7
    // gives the last, 2. An empty list gives max(0, -1) = 0, which is never used as an index.
    const auto found = std::ranges::find(kinds, supported.style->Get(*record_));
    showIndices_[Slot(part)] =
        found != kinds.end() ? static_cast<int>(found - kinds.begin()) : std::max(0, CountOf(kinds) - 1);
  }

  graphic_->Fill(*record_);
  // As the head will look when the game begins.
  graphic_->ShowAge(GlobalDefines::ADULT_AGE_YEAR);
  // Missing styles are replaced only after Fill, since the sync at the end copies the whole
  // preview into the record; before Fill it would carry over whatever the preview held earlier.
  bool moved = false;
  for (const AvatarGenPart part : kAvatarGenParts) {
    const std::vector<int>& kinds = showIndexLists_[Slot(part)];
    if (kinds.empty() || Contains(kinds, kSupportedSkins[Slot(part)].style->Get(*record_))) continue;
    GetSkinData(part).ChangeSkin(kinds[showIndices_[Slot(part)]]);
    moved = true;
  }
  if (moved) SyncToComponent();
}

int AvatarGenSkinController::GetCurrentKindIndex(AvatarGenPart part) const {
  return showIndexLists_[Slot(part)].empty() ? 0 : showIndices_[Slot(part)] + 1;
}

int AvatarGenSkinController::GetMaxKindIndex(AvatarGenPart part) const { return CountOf(showIndexLists_[Slot(part)]); }

void AvatarGenSkinController::PrevKind(AvatarGenPart part) {
  const int count = GetMaxKindIndex(part);
  // Adding count keeps the left side of % from going negative: from position 0 of 4, (0 - 1 + 4) %
  // 4 = 3, the last style.
  if (count > 0) MoveKind(part, (showIndices_[Slot(part)] - 1 + count) % count);
}

void AvatarGenSkinController::NextKind(AvatarGenPart part) {
  const int count = GetMaxKindIndex(part);
  if (count > 0) MoveKind(part, (showIndices_[Slot(part)] + 1) % count);
}

void AvatarGenSkinController::RandomKind(AvatarGenPart part) {
  const int count = GetMaxKindIndex(part);
  if (count == 0) return;
  // The draw repeats until it differs from the current position. With a single style that could
  // never happen, hence the test for more than one.
  int position = 0;
  if (count > 1) {
    do position = MiscUtils::RandomNumber(0, count - 1);
    while (position == showIndices_[Slot(part)]);
  }
  MoveKind(part, position);
}

void AvatarGenSkinController::ResetKindToFirst(AvatarGenPart part) {
  if (GetMaxKindIndex(part) > 0) MoveKind(part, 0);
}

void AvatarGenSkinController::SyncToComponent() {
  if (record_ != nullptr && graphic_ != nullptr) graphic_->CopyTo(*record_);
}

// Needs a position inside a list that isn't empty; the callers check the count first.
void AvatarGenSkinController::MoveKind(AvatarGenPart part, int position) {
  showIndices_[Slot(part)] = position;
  GetSkinData(part).ChangeSkin(showIndexLists_[Slot(part)][position]);
  SyncToComponent();
}

}  // namespace qelmara
