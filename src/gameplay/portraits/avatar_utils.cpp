/*
 * Builds portrait records for the adult sets and works out which set and wrinkles a person shows
 * at their age. RandomAvatar starts from the plain record of GetCustomAvatar and overwrites its
 * styles, colours and proportions with draws. The functions that take a role only read it, so a
 * child keeps the adult set in the record while another one is drawn.
 */
#include "gameplay/portraits/avatar_utils.h"

#include "config/tables/tb_family_avatar.h"
#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/portraits/avatar_fields.h"
#include "gameplay/portraits/avatar_texture_config.h"

namespace qelmara {
namespace {

using namespace GlobalDefines;
using namespace avatar_fields;

constexpr int kFirstChildAge = 3;
// The hair styles that carry a crown of rank, in the drawn order of each adult set.
constexpr int kLadysPhoenixCrown = 13;
constexpr int kGentlemansGoldCrown = 9;
constexpr int kFirstWrinkledAge = 60;

int RollAdultSet(cfg::GenderType gender) {
  // This works only while the two set numbers are neighbours with the man's the lower, since a
  // number between them could be drawn too.
  if (gender == cfg::GenderType::None) return MiscUtils::RandomNumber(AVATAR_ADULT_MALE, AVATAR_ADULT_FEMALE);
  return gender == cfg::GenderType::Male ? AVATAR_ADULT_MALE : AVATAR_ADULT_FEMALE;
}

int RollPresetColor() {
  // Stays within 0 to 7, so a random face never refers to one of the player's own colours.
  return MiscUtils::RandomNumber(RoleDefines::ORIGIN_COLOR_INDEX, RoleDefines::CUSTOM_COLOR_START_INDEX - 1);
}

}  // namespace

bool AvatarUtils::IsEditableSet(int faceSet) { return faceSet == AVATAR_ADULT_MALE || faceSet == AVATAR_ADULT_FEMALE; }

msg::RoleAvatar AvatarUtils::GetCustomAvatar(int faceSet) {
  msg::RoleAvatar avatar;
  avatar.set_avatar_index(faceSet);
  avatar.set_cloth_index(1);
  avatar.set_eye_scale(1);
  avatar.set_eyebrow_scale(1);
  avatar.set_nose_scale(1);
  avatar.set_mouth_scale(1);
  // A whole figure stops here, with its styles other than cloth and its tints left at the
  // message's defaults.
  if (!IsEditableSet(faceSet)) return avatar;

  for (const Style& style : kStyles) style.Set(avatar, 1);
  for (const Tint& tint : kTints) tint.Set(avatar, 1);
  avatar.set_hair_hsl_sync(true);
  avatar.set_eyebrow_hsl_sync(true);
  return avatar;
}

msg::RoleAvatar AvatarUtils::RandomAvatar(cfg::GenderType gender) {
  msg::RoleAvatar avatar = GetCustomAvatar(RollAdultSet(gender));
  for (const Style& style : kStyles) {
    // The limit belongs to the rolled set, so the set number has to be in the record before this
    // loop.
    style.Set(avatar, MiscUtils::RandomNumber(1, AvatarTextureConfig::GetMaxIndex(avatar.avatar_index(), style.layer)));
  }
  for (const Tint& tint : {kSkinTint, kEyeTint, kHairTint, kMouthTint}) tint.Set(avatar, RollPresetColor());
  // The brows copy the hair's index and get no draw of their own, so this must follow the loop:
  // hair at 5 gives brows at 5.
  avatar.set_eyebrow_hsl_index(avatar.hair_hsl_index());
  for (const Adjustment& field : kAdjustments) field.Set(avatar, MiscUtils::RandomNumber(field.min, field.max));
  return avatar;
}

void AvatarUtils::PutAsideCrownsOfRank(msg::RoleAvatar& avatar) {
  const int crown = avatar.avatar_index() == AVATAR_ADULT_FEMALE ? kLadysPhoenixCrown
                    : avatar.avatar_index() == AVATAR_ADULT_MALE ? kGentlemansGoldCrown
                                                                 : 0;
  // A lady's 13 becomes 14 and a gentleman's 9 becomes 10. The test for 0 spares other sets even
  // when their hair index is 0.
  if (crown != 0 && avatar.hair_index() == crown) avatar.set_hair_index(crown + 1);
}

int AvatarUtils::GetRandomAvatar(FamilyId familyId) {
  // Only a nameless speaker, shown once and kept nowhere, is drawn this way: the draw decides no rule, and a look at
  // a rival's building should not move the rules' stream for it.
  const bool isMale = MiscUtils::RandomNumber(0, 1) == 1;
  const Family* clan = FamilyManager::Instance().GetNpcFamily(familyId);
  // An unknown clan and a clan without a row both end as a null row.
  const auto* row = clan != nullptr ? Table<cfg::TbFamilyAvatar>().GetOrDefault(clan->initialAvatarIndex()) : nullptr;
  if (row == nullptr) return isMale ? AVATAR_ADULT_MALE : AVATAR_ADULT_FEMALE;
  return isMale ? row->AvatarIndex.Male : row->AvatarIndex.Female;
}

int AvatarUtils::GetShownFaceSet(const msg::RoleInfo& role) {
  const int ownSet = role.avatar().avatar_index();
  // Either condition ends childhood, so somebody crowned below the adult age already shows their
  // own set.
  const bool looksGrown = role.life_stage().is_crown_gift() || role.vitals().year_age() >= ADULT_AGE_YEAR;
  return IsEditableSet(ownSet) && !looksGrown ? GetChildFaceSet(role) : ownSet;
}

int AvatarUtils::GetChildFaceSet(const msg::RoleInfo& role) {
  const bool isMale = role.identity().is_male();
  // Age 2 still gives the baby, age 3 the child.
  if (role.vitals().year_age() < kFirstChildAge) return isMale ? AVATAR_BABY_MALE : AVATAR_BABY_FEMALE;
  return isMale ? AVATAR_CHILD_MALE : AVATAR_CHILD_FEMALE;
}

bool AvatarUtils::ShowsWrinkles(const msg::RoleInfo& role) {
  return ShowsWrinkles(role.avatar().avatar_index(), role.vitals().year_age());
}

bool AvatarUtils::ShowsWrinkles(int faceSet, int age) { return IsEditableSet(faceSet) && age >= kFirstWrinkledAge; }

}  // namespace qelmara
