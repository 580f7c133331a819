/*
 * Gives the people of clans other than the player's a yearly chance to grow in one art. Run
 * gathers the equipment list once and shares it across the roles; TryGrowRole then rolls the clan
 * level's growth chance, and on success may try a free equipment effect before falling back on a
 * plain gain of 1. Roles with no family are passed over.
 */
#include "gameplay/lineage/yearly/npc_annual_attr_pass.h"

#include <array>
#include <span>

#include "base/ranges.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_item.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/interactions/care/equip_interaction_handler.h"
#include "gameplay/items/queries/item_list_query.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

using Equipment = std::vector<const cfg::Item*>;

// Ties at the peak are drawn from together: with two arts at 9 and the rest lower, count is 2 and
// the pick is between those two. The count is at least 1, since the peak is read from one of the
// same arts.
cfg::AttrType PickPeakAttr(const RoleBasic& role) {
  const auto baseOf = [&](cfg::AttrType art) { return SixArts::Get(role.BaseProperty(), art); };
  const int peak = baseOf(std::ranges::max(SixArts::All, {}, baseOf));
  // The arts at the peak, in their order, without a list allocated for each person.
  std::array<cfg::AttrType, SixArts::All.size()> atPeak{};
  std::size_t count = 0;
  for (const cfg::AttrType art : SixArts::All) {
    if (baseOf(art) == peak) atPeak[count++] = art;
  }
  return GameRng::Pick(std::span(atPeak).first(count));
}

void ApplyNormalGrowth(const RoleBasic& role) {
  const bool atPeak = GameRng::ChancePercent(GlobalDefines::NPC_ATTR_GROW_PEAK_PERCENT);
  const cfg::AttrType art = atPeak ? PickPeakAttr(role) : GameRng::Pick(SixArts::All);
  RoleProtocol::ModifyAttrVal(role.id(), art, 1);
  RoleChronicleService::PushNpcAttrGrowth(role.id(), art);
}

// Only the effect is granted: no item is made or moved.
bool TryGrantFreeEquip(const RoleBasic& role, const Equipment& equipment) {
  const int count = CountOf(equipment);
  if (count == 0) return false;
  const int start = GameRng::Range(0, count - 1);
  // Starts at a random item and wraps round, so items without an effect are skipped and none is
  // tried twice: with 5 items and start 3 the order is 3, 4, 0, 1, 2.
  for (int step = 0; step < count; ++step) {
    const int itemId = equipment[(start + step) % count]->Id;
    const auto effect = EquipInteractionHandler::TryGetEquipEffect(itemId);
    if (!effect) continue;
    RoleProtocol::ModifyAttrVal(role.id(), effect->Attr, effect->Delta);
    RoleChronicleService::PushEquipItem(role.id(), itemId);
    return true;
  }
  return false;
}

void TryGrowRole(const RoleBasic& role, const Equipment& equipment) {
  const Family* clan = role.family();
  const cfg::FamilyLevel* level = clan != nullptr ? clan->GetLevelCfg() : nullptr;
  if (level == nullptr || !GameRng::ChancePercent(level->NpcAttrGrowProb)) return;
  // A failed equipment grant falls through to normal growth, so it does not cost the role its gain
  // for the year.
  if (GameRng::ChancePercent(level->NpcAttrEquipProb) && TryGrantFreeEquip(role, equipment)) return;
  ApplyNormalGrowth(role);
}

}  // namespace

void NpcAnnualAttrPass::Run() {
  ItemListQueryParam query;
  query.itemType = cfg::ItemType::特殊;
  query.itemSubType = cfg::ItemSubType::装备;
  const Equipment equipment = ItemListQuery::Find(query);

  const FamilyId mine = FamilyManager::Instance().myFamilyId();
  for (const RoleBasic* role : RoleManager::Instance().CollectAllAliveRoles()) {
    if (role->familyId() != 0 && role->familyId() != mine) TryGrowRole(*role, equipment);
  }
}

}  // namespace qelmara
