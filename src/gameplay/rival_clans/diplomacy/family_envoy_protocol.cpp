/*
 * Keeps track of which envoy serves at which rival clan and turns that service into grace or
 * infiltration. The state is a role id and a strategy in each clan's FamilyNpcInteract, so finding
 * where a person serves means searching the clans. Station writes the id, SetStrategy chooses
 * which value grows, and the yearly tick and the paid boost both pass their gains through Raise. A
 * stored id can outlast the person's life or post, so LivingEnvoy is what turns an id into a
 * working envoy.
 */
#include "gameplay/rival_clans/diplomacy/family_envoy_protocol.h"

#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

constexpr int kEnvoyPost = DomesticStaffDefines::PostId_使者;

// Null for id 0, for someone no longer alive and for someone who has left the envoy post, so
// callers need just one null test.
RoleBasic* LivingEnvoy(RoleId roleId) {
  RoleBasic* role = roleId != 0 ? RoleManager::Instance().GetAliveRole(roleId) : nullptr;
  return role != nullptr && role->internalPostId() == kEnvoyPost ? role : nullptr;
}

// Id 0 marks the clan as having no envoy. The strategy goes back to Grace as well, so the next
// envoy does not inherit Infiltration from this one.
void Recall(FamilyNpcInteract& npc) {
  npc.SetEnvoyRoleId(0);
  npc.SetEnvoyStrategy(EnvoyStrategy::Grace);
}

void Raise(FamilyId familyId, EnvoyStrategy strategy, int delta) {
  if (strategy == EnvoyStrategy::Infiltration) {
    FamilyProtocol::ModifyInfiltration(familyId, delta);
  } else {
    FamilyProtocol::ModifyGrace(familyId, delta);
  }
}

}  // namespace

bool FamilyEnvoyProtocol::HasAnyEnvoyAssignee() {
  const Family* player = FamilyManager::Instance().myFamily();
  if (player == nullptr) return false;
  for (const RoleId id : player->aliveRoleList()) {
    if (LivingEnvoy(id) != nullptr) return true;
  }
  return false;
}

// A null result covers an unknown clan, a clan without interaction data and an envoy who no longer
// qualifies.
RoleBasic* FamilyEnvoyProtocol::GetStationedEnvoy(const Family* target) {
  const FamilyNpcInteract* npc = target != nullptr ? target->Npc() : nullptr;
  return npc != nullptr ? LivingEnvoy(npc->EnvoyRoleId()) : nullptr;
}

Family* FamilyEnvoyProtocol::FindStationedFamily(RoleId roleId) {
  if (roleId == 0) return nullptr;
  for (Family* clan : FamilyManager::Instance().GetNpcFamilies()) {
    if (clan->Npc() != nullptr && clan->Npc()->EnvoyRoleId() == roleId) return clan;
  }
  return nullptr;
}

int FamilyEnvoyProtocol::GetYearlyDelta(const RoleBasic* envoy) {
  return envoy != nullptr ? DomesticStaffHelper::GetRoleContribute(envoy, kEnvoyPost) : 0;
}

// Tests everything before changing anything, so a refused call leaves the person at the old
// station. The role must be alive, hold the envoy post and belong to the player's clan.
bool FamilyEnvoyProtocol::Station(FamilyId targetFamilyId, RoleId roleId) {
  auto& families = FamilyManager::Instance();
  Family* target = families.GetNpcFamily(targetFamilyId);
  if (target == nullptr || target->Npc() == nullptr) return Refuse(NoClanTip);
  const RoleBasic* role = RoleManager::Instance().GetAliveRole(roleId);
  if (role == nullptr) return Refuse(RoleProtocol::NoSuchRoleTip);
  if (role->internalPostId() != kEnvoyPost) return Refuse("须先任命为使者");
  const Family* player = families.myFamily();
  if (player == nullptr || !player->IsCurrentAliveMember(roleId)) return Refuse("只能派遣本族使者");
  // Sending someone where they already serve succeeds without a change; clearing first would reset
  // the strategy to Grace. Otherwise the old station is cleared before the new one is written,
  // which keeps one person from serving at two clans. An envoy already at the target is simply
  // overwritten.
  if (target->Npc()->EnvoyRoleId() != roleId) {
    ClearAllStationsForRole(roleId);
    target->Npc()->SetEnvoyRoleId(roleId);
  }
  return true;
}

void FamilyEnvoyProtocol::ClearAllStationsForRole(RoleId roleId) {
  if (roleId == 0) return;
  for (Family* clan : FamilyManager::Instance().GetNpcFamilies()) {
    if (clan->Npc() != nullptr && clan->Npc()->EnvoyRoleId() == roleId) Recall(*clan->Npc());
  }
}

bool FamilyEnvoyProtocol::ClearStation(FamilyId targetFamilyId) {
  Family* target = FamilyManager::Instance().GetNpcFamily(targetFamilyId);
  if (target == nullptr || target->Npc() == nullptr) return false;
  Recall(*target->Npc());
  return true;
}

// Asks only whether an id is stored, not whether its holder still qualifies. When it returns
// nothing, the clan and its interaction data exist, and SetStrategy relies on that to use both
// without null tests.
Refusal FamilyEnvoyProtocol::NoEnvoyRefusal(FamilyId targetFamilyId) {
  const Family* target = FamilyManager::Instance().GetNpcFamily(targetFamilyId);
  if (target == nullptr || target->Npc() == nullptr || target->Npc()->EnvoyRoleId() == 0) return "请先安排使者";
  return std::nullopt;
}

bool FamilyEnvoyProtocol::SetStrategy(FamilyId targetFamilyId, EnvoyStrategy strategy) {
  if (const Refusal refusal = NoEnvoyRefusal(targetFamilyId)) return Refuse(*refusal);
  Family* target = FamilyManager::Instance().GetNpcFamily(targetFamilyId);
  target->Npc()->SetEnvoyStrategy(strategy);
  return true;
}

bool FamilyEnvoyProtocol::TrySpendYuanbaoBoost(FamilyId targetFamilyId) {
  if (const Refusal refusal = NoEnvoyRefusal(targetFamilyId)) return Refuse(*refusal);
  Family* target = FamilyManager::Instance().GetNpcFamily(targetFamilyId);
  const cfg::ItemPrice price = GlobalDefines::使者重金消耗;
  // The price is tested first, then taken; no gain is given unless the removal succeeds.
  if (!ItemProtocol::CheckItemEnough(price) || !ItemManager::Instance().TryRemoveItem(price)) return false;
  // The clan is looked up afresh after the payment, so the strategy comes from its present state.
  target = FamilyManager::Instance().GetNpcFamily(targetFamilyId);
  if (target == nullptr || target->Npc() == nullptr) return false;
  Raise(targetFamilyId, target->Npc()->EnvoyStrategy(), GlobalDefines::使者重金增量);
  PlayRewardSound();
  return true;
}

void FamilyEnvoyProtocol::ApplyAnnualTick() {
  for (Family* clan : FamilyManager::Instance().GetNpcFamilies()) {
    FamilyNpcInteract* npc = clan->Npc();
    if (npc == nullptr || npc->EnvoyRoleId() == 0) continue;
    const RoleBasic* envoy = LivingEnvoy(npc->EnvoyRoleId());
    // An envoy who has died or lost the post is recalled here and brings nothing for this year.
    if (envoy == nullptr) {
      Recall(*npc);
      continue;
    }
    const int delta = GetYearlyDelta(envoy);
    // A contribution of zero or less changes nothing, so a weak envoy cannot lower the value.
    if (delta >= 1) Raise(clan->familyId(), npc->EnvoyStrategy(), delta);
  }
}

}  // namespace qelmara
