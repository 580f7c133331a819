/*
 * Looks people up, registers them, and keeps the player's action points and favourites. Lookups go
 * through the registry, and the player's own person is found through the leader of the player's
 * family. The action point limit is worked out afresh on each call, so changes and refills follow
 * the current offices and research.
 */
#include "gameplay/roles/role_manager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/ranges.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/science/science_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/offices/family_office_helper.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {

RoleBasic* RoleManager::GetAliveRole(RoleId id) const {
  RoleBasic* role = GetRole(id);
  return role != nullptr && !role->isDead() ? role : nullptr;
}

RoleBasic* RoleManager::GetMyRole() const {
  const Family* family = FamilyManager::Instance().myFamily();
  return family != nullptr ? GetRole(family->leaderId()) : nullptr;
}

RoleBasic* RoleManager::AddRole(msg::RoleInfo info) {
  // The person already registered wins: the incoming record is dropped, not merged.
  if (RoleBasic* known = GetRole(info.id())) return known;
  RoleBasic& role = registry_.Add(std::make_unique<RoleBasic>(std::move(info)));
  // Runs after registration, on the stored person; a record that already names a genealogy keeps
  // it.
  if (role.genealogyId() == 0) GenealogyManager::Instance().EnsurePersonalGenealogy(&role);
  return &role;
}

bool RoleManager::IsEventParticipatedThisTurn(const RoleBasic* role) const {
  return role != nullptr && role->lastEventParticipateTurn() == CurrentTurn();
}

int RoleManager::GetMaxAP() const {
  const int fromOffices = FamilyOfficeHelper::GetEffectAddValue(FamilyManager::Instance().myFamily(),
                                                                cfg::FamilyOfficeEffectType::行动力上限增加);
  return GlobalDefines::DEFAULT_AP + fromOffices + ScienceHelper::GetApLimitFromResearch();
}

void RoleManager::ModifyAP(int delta) {
  // The sum is taken in 64 bits so that a large delta cannot overflow. With 3 points, a delta of
  // -5 gives 0; with 8 points and a limit of 10, a delta of 5 gives 10.
  const std::int64_t wanted = std::max<std::int64_t>(std::int64_t{ap_} + delta, 0);
  ap_ = static_cast<int>(std::min<std::int64_t>(wanted, GetMaxAP()));
}

void RoleManager::RefillApIfLeaderLives() {
  const RoleBasic* leader = GetMyRole();
  // With no leader, or a dead one, the points stay as they are.
  if (leader != nullptr && !leader->isDead()) ResetAP();
}

void RoleManager::GameInit() { RefillApIfLeaderLives(); }

bool RoleManager::IsFavorite(RoleId id) const { return Contains(favoriteRoleIdList_, id); }

bool RoleManager::AddFavorite(RoleId id) {
  // Refusing duplicates keeps each id in the list at most once.
  if (id == 0 || IsFavorite(id)) return false;
  favoriteRoleIdList_.push_back(id);
  return true;
}

bool RoleManager::RemoveFavorite(RoleId id) { return std::erase(favoriteRoleIdList_, id) > 0; }

}  // namespace qelmara
