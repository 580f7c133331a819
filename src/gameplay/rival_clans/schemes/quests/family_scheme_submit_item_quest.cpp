/*
 * Has the player hand in a random precious item, with an optional bubble tied to a building that
 * can open a game event. OnAccept rolls the item and the building and stores both ids in the step,
 * where later calls read them back. TryClickBubble spends the bubble at most once per acceptance,
 * and completion does not depend on it. TryComplete takes the items and hides the bubble. The list
 * of precious ids is built on the first roll and shared by all later ones.
 */
#include "gameplay/rival_clans/schemes/quests/family_scheme_submit_item_quest.h"

#include "config/tables/tb_family_scheme_quest.h"
#include "config/tables/tb_item.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/queries/item_select_query.h"
#include "gameplay/rival_clans/schemes/family_scheme_defines.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_build_unit_resolver.h"
#include "messages/family_scheme.h"

namespace qelmara {

bool FamilySchemeSubmitItemQuestHandler::OnAccept(const FamilySchemeRuntimeContext&, msg::SchemeStepProgress& step,
                                                  const cfg::FamilySchemeQuest& quest) const {
  if (quest.QuestKind != cfg::SchemeQuestKind::交物 || quest.SubmitItemKind != cfg::SchemeSubmitItemKind::随机珍品) {
    return false;
  }
  const int itemId = FamilySchemeSubmitItemResolver::RollItemId(quest.SubmitItemKind);
  if (itemId == 0) return false;
  step.set_submit_item_id(itemId);
  step.set_build_unit_id(FamilySchemeBuildUnitResolver::ResolveUnitId(quest.BuildUnitResolve));
  // The quest needs a building even when it shows no bubble, so having no site to draw refuses it.
  if (step.build_unit_id() <= 0) return false;
  step.set_bubble_consumed(false);
  step.set_spawned_game_task_graph_id(0);
  // An empty label means no bubble; clicks then return false.
  step.set_bubble_active(!quest.BubbleLabel.empty());
  return true;
}

bool FamilySchemeSubmitItemQuestHandler::TryClickBubble(const FamilySchemeRuntimeContext& ctx,
                                                        msg::SchemeStepProgress& step,
                                                        const cfg::FamilySchemeQuest& quest) const {
  if (!step.bubble_active() || step.bubble_consumed()) return false;
  // The bubble is spent before the event is tried, so a second click does nothing whether or not
  // the event opened.
  step.set_bubble_active(false);
  step.set_bubble_consumed(true);
  // Without an event the click still counts as handled.
  if (quest.BubbleGameTaskId <= 0) return true;

  GameEventActivationContext context;
  if (ctx.TargetFamily != nullptr) context.FamilyId1 = ctx.TargetFamily->familyId();
  if (step.key_role_id() >= 1) context.RoleId1 = step.key_role_id();
  context.BuildUnitId1 = step.build_unit_id();
  if (step.submit_item_id() >= 1) {
    msg::ItemSimpleInfo item;
    item.set_template_id(step.submit_item_id());
    item.set_count(1);
    context.Item1 = item;
  }
  if (GameEventManager::Instance().TryActivateAndShowUI(quest.BubbleGameTaskId, context) != nullptr) {
    AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY);
    // Set only when the event was really activated; otherwise it keeps the 0 from OnAccept.
    step.set_spawned_game_task_graph_id(quest.BubbleGameTaskId);
  }
  return true;
}

Refusal FamilySchemeSubmitItemQuestHandler::CompleteRefusal(const FamilySchemeRuntimeContext&,
                                                            const msg::SchemeStepProgress& step,
                                                            const cfg::FamilySchemeQuest&) const {
  const cfg::Item* item =
      step.submit_item_id() >= 1 ? Table<cfg::TbItem>().GetOrDefault(step.submit_item_id()) : nullptr;
  // No text to show without an item, though TryComplete still returns false for an unset id.
  if (item == nullptr) return std::nullopt;
  if (!ItemSelectQuery::HasSelectableGoods(item->Type, item->SubType, {}, item->Id)) return "背包中没有" + item->Name;
  return std::nullopt;
}

bool FamilySchemeSubmitItemQuestHandler::TryComplete(const FamilySchemeRuntimeContext&, msg::SchemeStepProgress& step,
                                                     const cfg::FamilySchemeQuest&) const {
  if (step.submit_item_id() <= 0) return false;
  const cfg::ItemPrice price{step.submit_item_id(), FamilySchemeDefines::SubmitItemCount};
  auto& items = ItemManager::Instance();
  // A failure leaves the bubble as it was, since the step is changed only after the items are
  // gone.
  if (!items.CheckItemEnough(price) || !items.TryRemoveItem(price)) return false;
  step.set_bubble_active(false);
  return true;
}

void FamilySchemeSubmitItemQuestHandler::ClearBubble(const FamilySchemeRuntimeContext&,
                                                     msg::SchemeStepProgress& step) const {
  step.set_bubble_active(false);
}

std::vector<int>& FamilySchemeSubmitItemResolver::PreciousItemIds() {
  static std::vector<int> ids;
  return ids;
}

void FamilySchemeSubmitItemResolver::EnsurePreciousItemIds() {
  static bool built = false;
  if (built) return;
  // Set before the scan and never cleared, so the item table must be loaded before the first roll;
  // an empty result would be kept for good.
  built = true;
  for (const cfg::Item& item : Table<cfg::TbItem>().DataList()) {
    if (item.Type == cfg::ItemType::珍品) PreciousItemIds().push_back(item.Id);
  }
}

int FamilySchemeSubmitItemResolver::PickRandomPreciousItemId() {
  EnsurePreciousItemIds();
  const std::vector<int>& ids = PreciousItemIds();
  // Keeps the upper bound below from becoming -1.
  if (ids.empty()) return 0;
  return ids[GameRng::Range(0, static_cast<int>(ids.size()) - 1)];
}

int FamilySchemeSubmitItemResolver::RollItemId(cfg::SchemeSubmitItemKind kind) {
  return kind == cfg::SchemeSubmitItemKind::随机珍品 ? PickRandomPreciousItemId() : 0;
}

}  // namespace qelmara
