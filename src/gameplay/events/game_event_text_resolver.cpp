/*
 * Fills the bracketed placeholders of an event text from the values of its instance. GetContext
 * and GetContextRich give coloured text, GetContextLink gives uncoloured text with role links, and
 * all three end in Resolve, which works on a copy and replaces one placeholder after another. The
 * values mostly hold ids, and the names are looked up in managers and tables on each call, so a
 * text resolved later can show a newer name. A placeholder whose lookup comes back empty vanishes
 * from the text.
 */
#include "gameplay/events/game_event_text_resolver.h"

#include <array>

#include "config/tables/tb_item.h"
#include "core/global_defines.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/events/game_event_keys.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/queries/family_name_query.h"
#include "gameplay/lineage/genealogy_book.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/names/role_relation_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_link.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

using Values = GameEventValueExtensions;
using Keys = GameEventKeys;

// The search goes on behind the inserted value, so a value that contains its own placeholder is
// not expanded again and the loop ends. With "[A]" replaced by "x[A]" in "[A]!", the result is
// "x[A]!" and the next search starts at 4.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

// The value, in colour when the text is rich; nothing is looked up unless the placeholder is there.
template <typename Lookup>
void Replace(std::string& text, std::string_view placeholder, bool rich, std::string_view color, Lookup lookup) {
  if (text.find(placeholder) == std::string::npos) return;
  const std::string value = lookup();
  ReplaceAll(text, placeholder, rich ? GameEventTextResolver::FormatRich(value, color) : value);
}

// In link mode the role link goes in just as FormatRoleLink gives it, bypassing Replace and so
// without a colour even if rich is set. Role id 0 removes the placeholder.
void ReplaceRole(std::string& text, std::string_view placeholder, RoleId roleId, bool rich, bool roleLink) {
  if (!roleLink) {
    Replace(text, placeholder, rich, GameEventTextResolver::RoleNameColor,
            [roleId] { return GameEventTextResolver::GetRoleName(roleId); });
    return;
  }
  if (text.find(placeholder) == std::string::npos) return;
  ReplaceAll(text, placeholder, roleId != 0 ? FormatRoleLink(roleId) : std::string());
}

struct RolePlaceholder {
  std::string_view name;
  std::string_view relation;
  std::string_view key;
};

// Each row gives one role key two placeholders, for the name and for the relation to the main
// role. Resolve and IsPlaceholder both walk this table, so a new row reaches both.
constexpr std::array<RolePlaceholder, 8> kRoles{{
    {"[RoleId1]", "[Role1Relation]", Keys::RoleId1},
    {"[RoleId2]", "[Role2Relation]", Keys::RoleId2},
    {"[RoleId3]", "[Role3Relation]", Keys::RoleId3},
    {"[RoleId4]", "[Role4Relation]", Keys::RoleId4},
    {"[OptionParticipant1]", "[OptionParticipant1Relation]", Keys::OptionParticipant1},
    {"[OptionParticipant2]", "[OptionParticipant2Relation]", Keys::OptionParticipant2},
    {"[OptionParticipant3]", "[OptionParticipant3Relation]", Keys::OptionParticipant3},
    {"[OptionParticipant4]", "[OptionParticipant4Relation]", Keys::OptionParticipant4},
}};

constexpr std::string_view kFamilyName1 = "[Family1Name]";
constexpr std::string_view kFamilyName2 = "[Family2Name]";
constexpr std::string_view kFactionName1 = "[Faction1Name]";
constexpr std::string_view kItemName1 = "[Item1Name]";
constexpr std::string_view kItemCount1 = "[Item1Count]";
constexpr std::string_view kBuildName1 = "[build1Name]";

}  // namespace

bool GameEventTextResolver::IsPlaceholder(std::string_view bracketed) {
  for (const RolePlaceholder& role : kRoles) {
    if (bracketed == role.name || bracketed == role.relation) return true;
  }
  // These stand outside the table: a new one needs an entry here and a Replace call in Resolve.
  // The match is exact, so "[build1Name]" counts and "[Build1Name]" does not.
  for (const std::string_view other :
       {kFamilyName1, kFamilyName2, kFactionName1, kItemName1, kItemCount1, kBuildName1}) {
    if (bracketed == other) return true;
  }
  return false;
}

std::string GameEventTextResolver::GetContext(const GameEventInstance* instance, std::string_view text) {
  return GetContextRich(instance, text);
}

std::string GameEventTextResolver::GetContextRich(const GameEventInstance* instance, std::string_view text) {
  // No instance means null values, and Resolve then returns the text with its placeholders still
  // in it.
  return Resolve(instance != nullptr ? &instance->V() : nullptr, text, true, false);
}

std::string GameEventTextResolver::GetContextLink(const GameEventValues& values, std::string_view text) {
  return Resolve(&values, text, false, true);
}

std::string GameEventTextResolver::Resolve(const GameEventValues* values, std::string_view text, bool rich,
                                           bool roleLink) {
  std::string result(text);
  if (result.empty() || values == nullptr) return result;
  const RoleBasic* mainRole = RoleManager::Instance().GetMyRole();
  const msg::ItemSimpleInfo* item = Values::GetItem(values, Keys::Item1);
  // Worked out once, even for a text without item placeholders, because the item's name and count
  // share it.
  const std::string itemColor = GetItemColor(item);
  for (const RolePlaceholder& role : kRoles) {
    const RoleId roleId = Values::GetI64(values, role.key);
    ReplaceRole(result, role.name, roleId, rich, roleLink);
    Replace(result, role.relation, rich, RelationColor, [&] { return GetRelation(mainRole, roleId); });
  }
  Replace(result, kFamilyName1, rich, FamilyColor,
          [&] { return GetFamilyName(Values::GetI32(values, Keys::FamilyId1)); });
  Replace(result, kFamilyName2, rich, FamilyColor,
          [&] { return GetFamilyName(Values::GetI32(values, Keys::FamilyId2)); });
  Replace(result, kFactionName1, rich, FamilyColor,
          [&] { return GetFactionBranchName(Values::GetI32(values, Keys::FactionId1)); });
  Replace(result, kItemName1, rich, itemColor, [&] { return GetItemName(item); });
  Replace(result, kItemCount1, rich, itemColor, [&] { return GetItemCount(item); });
  Replace(result, kBuildName1, rich, BuildColor,
          [&] { return GetBuildName(Values::GetI64(values, Keys::BuildUnitId1)); });
  return result;
}

std::string GameEventTextResolver::GetRoleName(RoleId roleId) {
  const RoleBasic* role = roleId != 0 ? RoleManager::Instance().GetRole(roleId) : nullptr;
  return role != nullptr ? role->fullName() : std::string();
}

std::string GameEventTextResolver::GetRelation(const RoleBasic* mainRole, RoleId roleId) {
  if (mainRole == nullptr || roleId == 0) return {};
  return RoleRelationUtils::GetRelation(mainRole->id(), roleId);
}

std::string GameEventTextResolver::GetFamilyName(FamilyId familyId) {
  const Family* family = familyId != 0 ? FamilyManager::Instance().GetFamily(familyId) : nullptr;
  return family != nullptr ? FamilyNameQuery::DistinctName(*family) : std::string();
}

// Id 0 gives nothing, while a branch without a book or a surname still gets a general name, so the
// sentence around it keeps its noun.
std::string GameEventTextResolver::GetFactionBranchName(int branchId) {
  if (branchId == 0) return {};
  const GenealogyBook* book = GenealogyManager::Instance().Get(branchId);
  if (book != nullptr && !book->surname().empty()) return "外家 · " + book->surname();
  return "某外家";
}

std::string GameEventTextResolver::GetItemName(const msg::ItemSimpleInfo* item) {
  if (item == nullptr || item->template_id() == 0) return {};
  const cfg::Item* row = Table<cfg::TbItem>().GetOrDefault(item->template_id());
  return row != nullptr ? row->Name : std::string();
}

// No item gives "0" rather than an empty text, so the count is still filled in where the item's
// name vanishes.
std::string GameEventTextResolver::GetItemCount(const msg::ItemSimpleInfo* item) {
  return std::to_string(item != nullptr ? item->count() : 0);
}

// The quality colour needs a table row; no item, template id 0 or an unknown template falls back
// to the relation colour.
std::string GameEventTextResolver::GetItemColor(const msg::ItemSimpleInfo* item) {
  if (item != nullptr && item->template_id() != 0) {
    if (const cfg::Item* row = Table<cfg::TbItem>().GetOrDefault(item->template_id())) {
      return GlobalDefines::GetQualityColor(row->Quality);
    }
  }
  return RelationColor;
}

std::string GameEventTextResolver::GetBuildName(BuildUnitId unitId) {
  const BuildBasic* build = unitId != 0 ? BuildManager::Instance().GetBuild(unitId) : nullptr;
  if (build == nullptr) return {};
  // Tested before the general case because an industry node is shown by its full name, other
  // buildings by buildName.
  if (const auto* node = dynamic_cast<const BuildIndustryNode*>(build)) return node->fullName();
  return build->buildName();
}

std::string GameEventTextResolver::FormatRich(std::string_view value, std::string_view color) {
  // Without this an empty value would show as a coloured pair of brackets. The brackets belong to
  // the output: the value Li appears as [Li].
  if (value.empty()) return {};
  return "<color=" + std::string(color) + ">[" + std::string(value) + "]</color>";
}

}  // namespace qelmara
