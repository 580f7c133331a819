/*
 * Writes the stored part of a person's favour towards the player's family. A source from the table
 * either changes the base for good or, when it has a duration, becomes a modifier whose stack rule
 * decides what a repeat does. Each command checks its input before it creates an entry, and
 * publishes the change event once the entry has been written.
 */
#include "base/ranges.h"
#include "base/rounding.h"
#include "config/tables/tb_role_favor.h"
#include "core/event_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/roles/favor/role_favor_component.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

using FavorEntry = msg::RoleFamilyFavorEntry;
using Modifier = msg::RoleFamilyFavorModifier;

void CreateModifier(FavorEntry& entry, int sourceId, int expireTurnIndex) {
  Modifier& modifier = *entry.add_modifier_list();
  modifier.set_source_id(sourceId);
  modifier.set_expire_turn_index(expireTurnIndex);
  modifier.set_stack_count(1);
}

// A spent modifier that still awaits the yearly pass is not returned, so the source then starts a
// new one with a single stack.
Modifier* FindActiveModifier(FavorEntry& entry, int sourceId) {
  return FindIf(*entry.mutable_modifier_list(), [&](const Modifier& modifier) {
    return modifier.source_id() == sourceId && RoleFavorComponent::IsRunning(modifier);
  });
}

// Running or not. True when there was any.
bool RemoveModifierBySourceId(FavorEntry& entry, int sourceId) {
  const auto isOfSource = [&](const Modifier& modifier) { return modifier.source_id() == sourceId; };
  return EraseIf(*entry.mutable_modifier_list(), isOfSource) > 0;
}

// A limit below 1 means no limit. The term is renewed even when the stack is full: at a limit of
// 3, a fourth application leaves 3 stacks but moves the expiry.
void AddStack(Modifier& modifier, int stackLimit, int expireTurnIndex) {
  if (stackLimit < 1 || modifier.stack_count() < stackLimit) modifier.set_stack_count(modifier.stack_count() + 1);
  modifier.set_expire_turn_index(expireTurnIndex);
}

void ApplyTimedSource(FavorEntry& entry, const cfg::RoleFavor& source) {
  // A duration of 3 applied on turn 10 gives expiry 13, and the modifier counts on turns 10, 11
  // and 12.
  const int expiry = CurrentTurn() + source.DurationTurns;
  switch (source.StackRule) {
    // While one is running, a repeat changes nothing, not even the expiry.
    case cfg::RoleFavorStackType::IGNORE:
      if (FindActiveModifier(entry, source.Id) == nullptr) CreateModifier(entry, source.Id, expiry);
      break;
    case cfg::RoleFavorStackType::STACK:
      // All stacks share one modifier and one expiry.
      if (Modifier* running = FindActiveModifier(entry, source.Id)) {
        AddStack(*running, source.StackLimit, expiry);
      } else {
        CreateModifier(entry, source.Id, expiry);
      }
      break;
    case cfg::RoleFavorStackType::REPLACE:
      // Spent modifiers of the source go too, so exactly one remains, with a fresh term.
      RemoveModifierBySourceId(entry, source.Id);
      CreateModifier(entry, source.Id, expiry);
      break;
    case cfg::RoleFavorStackType::None:
    case cfg::RoleFavorStackType::CUSTOM:
      break;
  }
}

// Stops at the limits of int instead of wrapping. The favour range is applied when the total is
// read, so the stored base may lie outside it.
void AddBaseFavor(FavorEntry& entry, int delta) { entry.set_base_favor(SaturatingAdd(entry.base_favor(), delta)); }

}  // namespace

void RoleProtocol::ApplyFavorModifier(RoleId roleId, int sourceId) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  const auto* source = Table<cfg::TbRoleFavor>().GetOrDefault(sourceId);
  // Custom rows are worked out from the world on each read and must not be stored as well.
  if (role == nullptr || source == nullptr || source->StackRule == cfg::RoleFavorStackType::CUSTOM) return;

  FavorEntry& entry = RoleInfoExtensions::EnsurePlayerFavorEntry(role->MainInfo());
  // Without a duration the change goes into the base, where the stack rule has no effect and each
  // application adds up.
  if (source->DurationTurns < 1) {
    AddBaseFavor(entry, source->FavorDelta);
  } else {
    ApplyTimedSource(entry, *source);
    RoleManager::Instance().WatchTimedStateOf(*role);
  }
  Publish(RoleFavorToPlayerFamilyChangedEvent{roleId});
}

void RoleProtocol::ModifyBaseFavor(RoleId roleId, int delta) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr || delta == 0) return;

  AddBaseFavor(RoleInfoExtensions::EnsurePlayerFavorEntry(role->MainInfo()), delta);
  Publish(RoleFavorToPlayerFamilyChangedEvent{roleId});
}

}  // namespace qelmara
