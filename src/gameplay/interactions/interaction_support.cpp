/*
 * Shared steps for the interaction handlers: sounds, a percent roll, role checks, dialog buttons,
 * the store picker and the optional price of a choice. The functions keep no state of their own
 * and work through the game's singletons. Prices are handled in two halves, CheckPrice before an
 * effect and ChargePrice after it, and both agree on what counts as free.
 */
#include "gameplay/interactions/interaction_support.h"

#include <algorithm>
#include <utility>

#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/items/queries/item_select_query.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara::InteractionSupport {
namespace {

constexpr int kCertain = 100;

// Both the item id and the count must be positive, so an empty optional, item 0 or count 0 is free
// and is neither checked nor charged.
bool IsPaid(const std::optional<cfg::ItemPrice>& price) { return price && price->ItemId > 0 && price->Count > 0; }

}  // namespace

void PlaySuccess() { AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1); }

void PlayFailure() { AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_FAIL_KEY, 1); }

// The draw starts at 1, so a rate of 30 succeeds on 1 to 30, while a rate of 250 is compared as
// 100.
bool RollPercent(int rate) {
  if (rate < 1) return false;
  return GameRng::Range(1, kCertain) <= std::min(rate, kCertain);
}

bool IsAliveOther(const RoleBasic* actor, const RoleBasic* target) {
  return actor != nullptr && target != nullptr && !target->isDead() && target != actor;
}

bool IsOfPlayerClan(const RoleBasic* role) { return MarryFlowUtils::IsMyFamilyMember(role); }

bool HasFlag(const RoleBasic* role, int flagId) {
  return RoleManager::Instance().roleFlagComponent().HasActiveFlag(role, flagId);
}

RoleBasic* FindAlive(RoleId id) { return RoleManager::Instance().GetAliveRole(id); }

std::string NameOf(const RoleBasic* role) { return role != nullptr ? role->fullName() : std::string(); }

// The local copy keeps the callable alive for the whole call, even if running it destroys or
// reassigns the Action that was passed in.
void Finish(const Action& onCompleted) {
  const Action callback = onCompleted;
  Invoke(callback);
}

void Confirm(std::string title, std::string content, Action onConfirm) {
  NotifyManager::Instance().Notify(std::move(title), std::move(content), std::move(onConfirm));
}

NotifyUIParam::BtnParam Option(std::string text, Action onClick, std::optional<cfg::ItemPrice> price) {
  return {NotifyUIParam::BtnColor::Green, std::move(text), NotifyManager::CloseThen(std::move(onClick)), price, {}};
}

NotifyUIParam::BtnParam GiveUp(std::string text) {
  // An empty follow-up: this button closes the dialog and does nothing more.
  return {NotifyUIParam::BtnColor::Red, std::move(text), NotifyManager::CloseThen({}), std::nullopt, {}};
}

void ShowOptions(std::string title, std::string content, std::vector<NotifyUIParam::BtnParam> buttons) {
  NotifyManager::Instance().Notify({std::move(title), std::move(content), std::move(buttons)});
}

// The host UI closes once the points suffice, so the refusal for an empty store comes after it has
// closed. True means only that the picker opened; the outcome of the pick reaches the caller
// through onPicked.
bool PickGoods(int interactionId, const ItemPickRequest& request, const std::string& noneTip,
               const RoleInteractionExecuteContext& context,
               std::function<void(const std::vector<ItemUnitId>&)> onPicked) {
  if (!RoleInteractions().TryCheckApEnough(interactionId)) return false;
  Invoke(context.CloseHostUI);
  if (!ItemSelectQuery::HasSelectableGoods(request.itemType, request.itemSubType, {}, request.filterTemplateId)) {
    return Refuse(noneTip);
  }
  // The pick takes the item at once, with no dialog to tell the action points, so the picker tells them.
  ItemPickRequest told = request;
  told.costText = RoleInteractions().BuildCostApConfirmSuffix(interactionId);
  MarriagePresenter().ShowItemPicker(std::move(told), std::move(onPicked));
  return true;
}

bool IsLivingMember(const RoleBasic* role) { return role != nullptr && !role->isDead() && IsOfPlayerClan(role); }

bool CheckPrice(const std::optional<cfg::ItemPrice>& price) {
  return !IsPaid(price) || ItemProtocol::CheckItemEnough(*price);
}

bool ChargePrice(const std::optional<cfg::ItemPrice>& price) {
  return !IsPaid(price) || ItemManager::Instance().TryRemoveItem(*price);
}

}  // namespace qelmara::InteractionSupport
