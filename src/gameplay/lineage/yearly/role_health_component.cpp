/*
 * Rolls the recoveries from serious injury and chill, then the deaths of those whose effective
 * health is below full. Recoveries change traits through RoleProtocol, and deaths go through
 * RoleDeathComponent so that all their consequences follow.
 */
#include "gameplay/lineage/yearly/role_health_component.h"

#include "base/rounding.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/butlers/home_rest_helper.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

using GlobalDefines::特质_偶然风寒;
using GlobalDefines::特质_身受重伤;
using GlobalDefines::特质_身有疤痕;

int HomeRestRecoveryChance() { return GlobalDefines::伤势痊愈概率 + HomeRestHelper::InjuryRecoveryBonus; }

}  // namespace

void RoleHealthComponent::GameTurnStart(const RoleList& aliveRoles) {
  for (const RoleBasic* role : aliveRoles) {
    if (role->isDead()) continue;
    TryRecoverFromSeriousInjury(*role);
    TryRecoverFromColdChill(*role);
  }
  // A second loop, so that everyone's recoveries are done before the first death roll and a cure
  // this turn already counts in the health read here.
  for (RoleBasic* role : aliveRoles) {
    if (!role->isDead()) TryInjuryDeath(*role);
  }
}

void RoleHealthComponent::CureSeriousInjury(const RoleBasic* role) {
  if (role == nullptr || !role->HasTrait(特质_身受重伤)) return;
  // Someone already scarred just loses the injury: 0 is passed in place of a second scar, and
  // neither chronicle nor news is written.
  if (role->HasTrait(特质_身有疤痕)) {
    RoleProtocol::ModifyTrait(role->id(), 特质_身受重伤, 0);
    return;
  }
  RoleProtocol::ModifyTrait(role->id(), 特质_身受重伤, 特质_身有疤痕);
  RoleChronicleService::PushInjuryRecovery(role->id(), 特质_身有疤痕);
  JoyfulNewsManager::Instance().TryAddInjuryRecoveryBrief(role->id(), 特质_身有疤痕);
}

void RoleHealthComponent::TryRecoverFromSeriousInjury(const RoleBasic& role) {
  if (!role.HasTrait(特质_身受重伤)) return;
  // Rest at home adds its bonus in percentage points: a base of 20 and a bonus of 10 would give
  // 30.
  if (GameRng::ChancePercent(role.isHomeRest() ? HomeRestRecoveryChance() : GlobalDefines::伤势痊愈概率))
    CureSeriousInjury(&role);
}

void RoleHealthComponent::TryRecoverFromColdChill(const RoleBasic& role) {
  if (!role.HasTrait(特质_偶然风寒)) return;
  if (GameRng::ChancePercent(GlobalDefines::风寒痊愈概率)) RoleProtocol::ModifyTrait(role.id(), 特质_偶然风寒, 0);
}

void RoleHealthComponent::TryInjuryDeath(RoleBasic& role) {
  const float health = role.GetEffectiveHealth();
  if (health >= 1.0f) return;
  // Even a certain death draws.
  const int chance = Clamp(RoundToInt((1.0f - health) * 100.0f), 1, 100);
  if (GameRng::Range(1, 100) > chance) return;

  // Chill is named only when there is no serious injury. With both, or with neither, the reason is
  // injury or illness.
  const bool ofChill = role.HasTrait(特质_偶然风寒) && !role.HasTrait(特质_身受重伤);
  const int reason = ofChill ? GlobalDefines::角色编年史_离世_风寒 : GlobalDefines::角色编年史_离世_伤病;
  RoleManager::Instance().roleDeathComponent().KillRole(&role, reason, true, true);
}

}  // namespace qelmara
