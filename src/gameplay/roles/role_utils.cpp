#include "gameplay/roles/role_utils.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "config/tables/tb_trait.h"
#include "core/text/emoji_helper.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/traits/trait_utils.h"

namespace qelmara {
namespace {

const cfg::Trait* FirstTraitOfType(std::span<const int> traitIds, cfg::TraitType type) {
  for (const int id : traitIds) {
    const cfg::Trait* trait = Table<cfg::TbTrait>().GetOrDefault(id);
    if (trait != nullptr && trait->TraitType == type) return trait;
  }
  return nullptr;
}

std::span<const int> TraitIdsOf(RoleId id) {
  const RoleBasic* role = RoleManager::Instance().GetRole(id);
  return role != nullptr ? role->traitIdList() : std::span<const int>();
}

}  // namespace

std::string RoleUtils::GetRolePropertyStr(RoleId roleId) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) return {};

  std::string text;
  for (const cfg::AttrType art : SixArts::All) {
    text += fmt::format("{} {}", role->GetAttr(art), EmojiHelper::GetEmoji(art));
    if (art == cfg::AttrType::射) text += "#n";
  }
  return text;
}

std::string RoleUtils::GetTraitText(RoleId roleId, bool withSpace) {
  std::string text;
  for (const int id : TraitIdsOf(roleId)) {
    const std::string link = TraitUtils::GetTraitLink(id);
    if (withSpace && !text.empty() && !link.empty()) text += ' ';
    text += link;
  }
  return text;
}

const cfg::Trait* RoleUtils::GetRoleEducationTrait(RoleId id) { return GetRoleEducationTrait(TraitIdsOf(id)); }

const cfg::Trait* RoleUtils::GetRoleEducationTrait(std::span<const int> traitIdList) {
  return FirstTraitOfType(traitIdList, cfg::TraitType::教育特质);
}

const cfg::Trait* RoleUtils::GetRoleSchoolTraits(RoleId id) { return GetRoleSchoolTraits(TraitIdsOf(id)); }

const cfg::Trait* RoleUtils::GetRoleSchoolTraits(std::span<const int> traitIdList) {
  return FirstTraitOfType(traitIdList, cfg::TraitType::学前特质);
}

int RoleUtils::GetInheritTraitCount(const msg::RoleInfo& info) {
  return static_cast<int>(
      std::ranges::count(info.vitals().trait_id_list(), cfg::TraitType::遗传特质, TraitUtils::GetTraitType));
}

cfg::GenderType RoleUtils::GetSeemingGender(int avatarIndex) {
  using enum cfg::GenderType;
  constexpr int kFirstSet = 11;
  constexpr std::array kBySet = {Male, Female, Male,   Female, Male,   Female, None,   Male, Female,
                                 None, Male,   Female, Male,   Female, Male,   Female, Male, Female};
  const bool isKnown = avatarIndex >= kFirstSet && avatarIndex - kFirstSet < std::ssize(kBySet);
  return isKnown ? kBySet[avatarIndex - kFirstSet] : None;
}

}  // namespace qelmara
