/*
 * Computes a person's favour on request and ages the stored modifiers once a turn. The total and
 * the breakdown go through the same filter for modifiers and the same two calls for custom rules,
 * so they agree on what counts. The breakdown leaves out the base and the clamping, however, so
 * its lines need not add up to the total. Reads test the expiry themselves and do not depend on
 * the yearly pass having run.
 */
#include "gameplay/roles/favor/role_favor_component.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/rounding.h"
#include "base/text.h"
#include "config/tables/tb_faction_upkeep_tier.h"
#include "config/tables/tb_role_favor.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

using Modifier = msg::RoleFamilyFavorModifier;

constexpr std::string_view kForever = "永久";

// One line of the breakdown.
struct FavorLine {
  // Kept beside the text because the lines are sorted by it.
  int delta = 0;
  std::string text;
};

// Reading creates nothing: a person without an entry reads as an empty one.
const msg::RoleFamilyFavorEntry& PlayerFavorEntry(const RoleBasic& role) {
  const auto& entries = role.MainInfo().favor_block().entry_list();
  // Reads use the first entry only, while the yearly pass ages every entry.
  return entries.empty() ? msg::RoleFamilyFavorEntry::default_instance() : entries.Get(0);
}

bool Stacks(const cfg::RoleFavor& source) { return source.StackRule == cfg::RoleFavorStackType::STACK; }
// A count below 1 reads as 1, so a modifier always counts at least once.
int StackCount(const Modifier& modifier) { return std::max(1, modifier.stack_count()); }

// The modifier's source while it counts, else null.
const cfg::RoleFavor* CountingSource(const Modifier& modifier) {
  // A modifier that has ended, or whose row is no longer in the table, adds nothing. Custom rows
  // are refused because CalcCustomFavor already adds them, and they would count twice.
  if (!RoleFavorComponent::IsRunning(modifier)) return nullptr;
  const auto* source = Table<cfg::TbRoleFavor>().GetOrDefault(modifier.source_id());
  return source != nullptr && source->StackRule != cfg::RoleFavorStackType::CUSTOM ? source : nullptr;
}

decltype(auto) CustomRules() {
  // The return type is decltype(auto), so a reference from the table is passed on as one and the
  // list is not copied.
  return Table<cfg::TbRoleFavor>().GetDataListBystack_rule(cfg::RoleFavorStackType::CUSTOM);
}

std::string DescribeTerm(const cfg::RoleFavor& source, const Modifier& modifier) {
  const int expiry = modifier.expire_turn_index();
  // Expiry 13 on turn 10 shows 3 years left. Callers pass running modifiers only, so the number is
  // at least 1.
  const std::string time = expiry < 1 ? std::string(kForever) : fmt::format("剩余{0}年", expiry - CurrentTurn());
  return Stacks(source) ? fmt::format("{}层，{}", StackCount(modifier), time) : time;
}

FavorLine BuildFavorLine(const RoleBasic& role, const cfg::RoleFavor& source, int delta, std::string_view term) {
  // Zero takes the green of a gain and is printed as +0.
  const std::string_view color = delta < 0 ? "B64E48" : "7FC97D";
  return {delta, fmt::format("{}<color=#{}>(好感{:+}，{})</color>",
                             RoleFavorComponent::FormatFavorDesc(source.Desc, role), color, delta, term)};
}

// Empty when the person has no faction or the tier has no row.
std::string UpkeepNameOf(const RoleBasic& role) {
  if (role.factionId() == 0) return "";
  const int tier = FamilyFactionHouseholdHelper::GetUpkeepTier(role.factionId());
  const auto* row = FamilyFactionHouseholdHelper::GetUpkeepTierCfg(tier);
  return row != nullptr ? row->Name : "";
}

// False when the modifier has ended and has no stack to fall back on.
bool AdvanceModifier(Modifier& modifier) {
  if (RoleFavorComponent::IsRunning(modifier)) return true;
  const auto* source = Table<cfg::TbRoleFavor>().GetOrDefault(modifier.source_id());
  // A modifier whose row is gone, that does not stack, or that is down to its last stack is to be
  // removed.
  if (source == nullptr || !Stacks(*source) || modifier.stack_count() < 2) return false;
  modifier.set_stack_count(modifier.stack_count() - 1);
  // The next term runs from the old expiry, not from the current turn. With 3 stacks, expiry 10
  // and a duration of 4, turn 10 leaves 2 stacks until 14, turn 14 leaves 1 until 18, and turn 18
  // removes the modifier.
  modifier.set_expire_turn_index(modifier.expire_turn_index() + source->DurationTurns);
  return true;
}

void AdvanceEntry(msg::RoleFamilyFavorEntry& entry) {
  auto& modifiers = *entry.mutable_modifier_list();
  // Goes backwards, so that a deletion moves only elements already visited.
  for (int i = modifiers.size() - 1; i >= 0; --i) {
    if (!AdvanceModifier(modifiers[i])) modifiers.DeleteSubrange(i, 1);
  }
}

}  // namespace

int RoleFavorComponent::GetFavorToPlayerFamily(const RoleBasic* role) const {
  // Only the sum is clamped. If the upper limit were 100, a base of 120 and rules worth -30 would
  // give 90, not 70.
  return role == nullptr ? 0 : ClampFavor(SaturatingAdd(CalcStoredFavor(*role), CalcCustomFavor(*role)));
}

int RoleFavorComponent::CalcStoredFavor(const RoleBasic& role) const {
  const auto& entry = PlayerFavorEntry(role);
  int favor = entry.base_favor();
  for (const Modifier& modifier : entry.modifier_list()) {
    if (const auto* source = CountingSource(modifier)) {
      favor = SaturatingAdd(favor, GetModifierFavorDelta(*source, modifier));
    }
  }
  return favor;
}

int RoleFavorComponent::CalcCustomFavor(const RoleBasic& role) const {
  int favor = 0;
  for (const cfg::RoleFavor* rule : CustomRules()) {
    // The condition must be asked first, since the amount is returned without checking it.
    if (EvaluateCustomRule(role, *rule)) favor += GetCustomFavorDelta(role, *rule);
  }
  return favor;
}

std::string RoleFavorComponent::BuildFavorDetailText(const RoleBasic& role) const {
  std::vector<FavorLine> lines;
  for (const Modifier& modifier : PlayerFavorEntry(role).modifier_list()) {
    const auto* source = CountingSource(modifier);
    if (source == nullptr) continue;
    const int delta = GetModifierFavorDelta(*source, modifier);
    lines.push_back(BuildFavorLine(role, *source, delta, DescribeTerm(*source, modifier)));
  }
  for (const cfg::RoleFavor* rule : CustomRules()) {
    if (!EvaluateCustomRule(role, *rule)) continue;
    lines.push_back(BuildFavorLine(role, *rule, GetCustomFavorDelta(role, *rule), kForever));
  }
  // Somebody whose favour is all in the base gets this text too.
  if (lines.empty()) return "暂无好感变化";

  // Largest delta first. The sort is stable, so among equals modifiers stay ahead of custom rules.
  std::ranges::stable_sort(lines, std::greater{}, &FavorLine::delta);
  std::vector<std::string> texts;
  for (FavorLine& line : lines) texts.push_back(std::move(line.text));
  return Join(texts, "\n");
}

std::string RoleFavorComponent::FormatFavorDesc(std::string_view desc, const RoleBasic& role) {
  constexpr std::string_view kUpkeepName = "[UpkeepName]";
  const Family* family = FamilyManager::Instance().myFamily();
  const std::string text = ReplaceAll(desc, "[FamilyName]", family != nullptr ? family->name() : "");
  // The upkeep tier is looked up only when the description names it. Without a player family the
  // family name becomes empty.
  return ContainsText(text, kUpkeepName) ? ReplaceAll(text, kUpkeepName, UpkeepNameOf(role)) : text;
}

bool RoleFavorComponent::IsRunning(const Modifier& modifier) {
  // An expiry of 0 or less means no end. The expiry turn itself no longer counts, unlike a flag's,
  // which is still active on that turn.
  return modifier.expire_turn_index() <= 0 || CurrentTurn() < modifier.expire_turn_index();
}

int RoleFavorComponent::GetModifierFavorDelta(const cfg::RoleFavor& source, const Modifier& modifier) {
  // A stacking source worth 4 with 3 stacks gives 12; for the other sources the stack count is
  // ignored.
  return Stacks(source) ? SaturatingMultiply(source.FavorDelta, StackCount(modifier)) : source.FavorDelta;
}

int RoleFavorComponent::ClampFavor(int value) {
  return Clamp(value, GlobalDefines::角色对玩家家族好感下限, GlobalDefines::角色对玩家家族好感上限);
}

void RoleFavorComponent::GameTurnStart() {
  // The dead too: their favour can still be looked at, and their spent modifiers would stay in the save for ever.
  const RoleManager& roles = RoleManager::Instance();
  for (const RoleList* people : {&roles.GetAliveRoles(), &roles.GetDeadWithTimedState()}) {
    for (RoleBasic* role : *people) {
      // Asked without handing the record out for writing, which those with no favour need not be.
      if (!std::as_const(*role).MainInfo().has_favor_block()) continue;
      for (auto& entry : *role->MainInfo().mutable_favor_block()->mutable_entry_list()) AdvanceEntry(entry);
    }
  }
}

bool RoleFavorComponent::HasTimedModifier(const RoleBasic& role) const {
  return std::ranges::any_of(role.MainInfo().favor_block().entry_list(), [](const msg::RoleFamilyFavorEntry& entry) {
    // Modifiers without an end do not count, as the yearly pass has nothing to do for them.
    return std::ranges::any_of(entry.modifier_list(),
                               [](const Modifier& modifier) { return modifier.expire_turn_index() >= 1; });
  });
}

int RoleBasic::favorToPlayerFamily() const {
  return RoleManager::Instance().roleFavorComponent().GetFavorToPlayerFamily(this);
}

}  // namespace qelmara
