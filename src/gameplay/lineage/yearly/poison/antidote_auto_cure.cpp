/*
 * Spends one antidote from the item stock to clear the poison flags of a living member of the
 * player's clan, then records the cure in the chronicle and the news. A false result means that
 * nothing was cured.
 */
#include "gameplay/lineage/yearly/poison/antidote_auto_cure.h"

#include "gameplay/families/family_manager.h"
#include "gameplay/interactions/conflict/poison_interaction_handler.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {

bool AntidoteAutoCure::TryCureBeforePoisonSettle(const RoleBasic* role) {
  if (role == nullptr || role->isDead() || role->familyId() != FamilyManager::Instance().myFamilyId()) return false;
  // The order matters: the flag is checked first, so that an antidote is used up only for someone
  // who is poisoned.
  if (!PoisonInteractionHandler::HasAnyPoisonFlag(role) || !TryConsumeOneAntidote()) return false;

  RoleDeathComponent::ClearPoisonFlags(role->id());
  RoleChronicleService::PushAntidoteCured(role->id());
  JoyfulNewsManager::Instance().TryAddAntidoteBrief(role->id());
  return true;
}

bool AntidoteAutoCure::TryConsumeOneAntidote() {
  ItemManager& items = ItemManager::Instance();
  const std::vector<GoodsStack> antidotes = items.GetGoodsByType(cfg::ItemType::方药, cfg::ItemSubType::解毒);
  return !antidotes.empty() && items.TryRemoveItem(antidotes.front().unitId, 1);
}

}  // namespace qelmara
