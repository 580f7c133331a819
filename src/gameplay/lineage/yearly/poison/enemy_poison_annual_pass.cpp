/*
 * Gives every living role in the list except the player's own one chance to poison a living enemy.
 * Run picks the poisoners, and TryPoisonAnEnemy then gathers the enemies, rolls the chance, picks
 * a target and applies a flag. A success also leaves a chronicle entry and is offered to the news.
 */
#include "gameplay/lineage/yearly/poison/enemy_poison_annual_pass.h"

#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/interactions/conflict/poison_interaction_handler.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

RoleList CollectAliveEnemies(const RoleBasic& role) {
  RoleList enemies;
  for (const RoleId id : role.enemyIdList()) {
    if (RoleBasic* enemy = RoleManager::Instance().GetAliveRole(id)) enemies.push_back(enemy);
  }
  return enemies;
}

int RollPoisonFlagId() {
  // The faces are the weights: three low, two middle and one high poison, so an even pick gives
  // 1/2, 1/3 and 1/6.
  constexpr int kDie[] = {GlobalDefines::角色Flag_低级中毒, GlobalDefines::角色Flag_低级中毒,
                          GlobalDefines::角色Flag_低级中毒, GlobalDefines::角色Flag_中级中毒,
                          GlobalDefines::角色Flag_中级中毒, GlobalDefines::角色Flag_高级中毒};
  return GameRng::Pick(kDie);
}

void TryPoisonAnEnemy(const RoleBasic& poisoner) {
  const RoleList enemies = CollectAliveEnemies(poisoner);
  if (enemies.empty()) return;
  // With 3 as the numerator and 100 as the denominator, rolls 1 to 3 go on and 4 to 100 end the
  // attempt.
  if (GameRng::Range(1, GlobalDefines::仇人暗下毒分母) > GlobalDefines::仇人暗下毒分子) return;
  const RoleBasic* target = GameRng::Pick(enemies);
  // A target already poisoned uses up the attempt; no other enemy is picked instead.
  if (PoisonInteractionHandler::HasAnyPoisonFlag(target)) return;

  RoleProtocol::ApplyRoleFlag(target->id(), RollPoisonFlagId());
  RoleChronicleService::PushPoisonApplied(poisoner.id(), target->id());
  JoyfulNewsManager::Instance().TryAddPoisonedBrief(target->id());
}

}  // namespace

void EnemyPoisonAnnualPass::Run(const RoleList& aliveRoles) {
  const RoleBasic* player = RoleManager::Instance().GetMyRole();
  for (const RoleBasic* role : aliveRoles) {
    if (!role->isDead() && role != player) TryPoisonAnEnemy(*role);
  }
}

}  // namespace qelmara
