/*
 * Turns a dialog segment's id into what the screen needs: whether it can be shown, its choices,
 * its speaker and its words. Each question looks the row up anew in the dialog table, and no state
 * is kept between calls. Speakers and words can be replaced by maps that the caller passes in.
 * Missing rows lead to an empty result and not to an error.
 */
#include "gameplay/roles/dialog_script.h"

#include "base/text.h"
#include "config/tables/tb_npc_avatar.h"
#include "config/tables/tb_npc_dialog.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

constexpr char kMainRoleSpeaker[] = "Main_Role";
constexpr int kNpcClothIndex = 1;

const cfg::NpcDialog* RowOf(const std::string& id) { return Table<cfg::TbNpcDialog>().GetOrDefault(id); }

// A table character has no person behind it, so a fresh record is filled with just the name and
// the looks. The name goes in as the full-name override, which needs no family to be resolved.
DialogSpeaker NpcSpeaker(const cfg::NpcAvatar& npc) {
  msg::RoleInfo info;
  RoleInfoExtensions::InitializeSubMessages(info);
  RoleInfoExtensions::EnsureIdentity(info).set_override_full_name(npc.Name);
  msg::RoleAvatar& avatar = RoleInfoExtensions::EnsureAvatar(info);
  avatar.set_cloth_index(kNpcClothIndex);
  avatar.set_avatar_index(npc.AvatarIndex);
  return {npc.Name, std::make_shared<const msg::RoleInfo>(std::move(info))};
}

}  // namespace

bool DialogScript::CheckValid(const std::string& id) {
  const cfg::NpcDialog* row = RowOf(id);
  return !id.empty() && row != nullptr && !row->Content.empty();
}

// The first target alone decides: with a title, the targets are choices; without one, the talk
// simply goes on and the list is empty. For targets a, b and c, where a has a title and b has no
// row, the result is a and c.
std::vector<std::string> DialogScript::GetChoices(const std::string& id) {
  const cfg::NpcDialog* row = RowOf(id);
  if (row == nullptr || row->JumpArray.empty()) return {};
  const cfg::NpcDialog* first = RowOf(row->JumpArray.front());
  if (first == nullptr || first->Title.empty()) return {};
  std::vector<std::string> choices = row->JumpArray;
  // The first target was found above and survives this, so the list returned here is not empty.
  std::erase_if(choices, [](const std::string& target) { return RowOf(target) == nullptr; });
  return choices;
}

DialogSpeaker DialogScript::GetSpeaker(const std::string& id, const DialogSpeakerMap& customSpeakerMap) {
  const cfg::NpcDialog* row = RowOf(id);
  if (row == nullptr || row->OverrideNpc.empty()) return {};
  // Tested before the custom map, so an entry under this key in that map has no effect.
  if (row->OverrideNpc == kMainRoleSpeaker) {
    const RoleBasic* leader = RoleManager::Instance().mainRole();
    return leader != nullptr ? FromRoleInfo(leader->MainInfo(), leader->fullName()) : DialogSpeaker();
  }
  // A custom speaker wins over the character table when both know the key.
  if (const auto custom = customSpeakerMap.find(row->OverrideNpc); custom != customSpeakerMap.end())
    return custom->second;
  const cfg::NpcAvatar* npc = Table<cfg::TbNpcAvatar>().GetOrDefault(row->OverrideNpc);
  return npc != nullptr ? NpcSpeaker(*npc) : DialogSpeaker();
}

// The replacement is looked up by segment id and works even if the segment has no row. An empty
// replacement counts as none and falls back to the row's own words.
std::string DialogScript::GetContent(const std::string& id, const std::map<std::string, std::string>& contentOverride) {
  const auto replaced = contentOverride.find(id);
  if (replaced != contentOverride.end() && !replaced->second.empty()) return ApplyContentTokens(replaced->second);
  const cfg::NpcDialog* row = RowOf(id);
  return row != nullptr ? ApplyContentTokens(row->Content) : std::string();
}

// A token stays in the text as written when there is no family or no main person to fill it.
std::string DialogScript::ApplyContentTokens(std::string text) {
  if (const Family* family = FamilyManager::Instance().myFamily())
    text = ReplaceAll(text, "{MY_FAMILY_NAME}", family->name());
  if (const RoleBasic* leader = RoleManager::Instance().mainRole()) {
    text = ReplaceAll(text, "{Main_Role}", leader->fullName());
    text = ReplaceAll(text, "{Main_Gender}", leader->isMale() ? "相公" : "小娘子");
  }
  return text;
}

// The record is copied, so the speaker outlives the person and does not follow later changes. The
// result is an empty speaker if the name has to be built from the family and that family is not
// found.
DialogSpeaker DialogScript::FromRoleInfo(const msg::RoleInfo& info, std::string nameOverride) {
  std::string name = nameOverride.empty() ? info.identity().override_full_name() : std::move(nameOverride);
  if (name.empty()) {
    const Family* family = FamilyManager::Instance().GetFamily(info.identity().family_id());
    if (family == nullptr) return {};
    name = family->name() + info.identity().name();
  }
  return {std::move(name), std::make_shared<const msg::RoleInfo>(info)};
}

}  // namespace qelmara
