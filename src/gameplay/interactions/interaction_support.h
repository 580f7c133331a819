#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/ids.h"
#include "base/signal.h"
#include "config/records/item_price.h"
#include "core/notify/notify_params.h"
#include "gameplay/interactions/role_interaction_handler.h"
#include "gameplay/marriage/marriage_presenter.h"

namespace qelmara {

class RoleBasic;

// What the interaction handlers have in common.
namespace InteractionSupport {

void PlaySuccess();
void PlayFailure();
// A rate below 1 fails without a draw; one above 100 counts as 100.
bool RollPercent(int rate);

bool IsAliveOther(const RoleBasic* actor, const RoleBasic* target);
bool IsOfPlayerClan(const RoleBasic* role);
bool HasFlag(const RoleBasic* role, int flagId);
RoleBasic* FindAlive(RoleId id);
std::string NameOf(const RoleBasic* role);
void Finish(const Action& onCompleted);

// Cancel and confirm, the confirmation running `onConfirm`.
void Confirm(std::string title, std::string content, Action onConfirm);
// Buttons of an option dialog, each closing it first.
NotifyUIParam::BtnParam Option(std::string text, Action onClick, std::optional<cfg::ItemPrice> price = std::nullopt);
NotifyUIParam::BtnParam GiveUp(std::string text = "放弃");
void ShowOptions(std::string title, std::string content, std::vector<NotifyUIParam::BtnParam> buttons);
// The interactions that give something from the store: one stack of a kind, picked after the points are checked.
// False when it refused before the picker opened.
bool PickGoods(int interactionId, const ItemPickRequest& request, const std::string& noneTip,
               const RoleInteractionExecuteContext& context,
               std::function<void(const std::vector<ItemUnitId>&)> onPicked);
// Alive and of the player's clan.
bool IsLivingMember(const RoleBasic* role);
// The paid options: checked before the completion step, charged after it. Free prices pass.
bool CheckPrice(const std::optional<cfg::ItemPrice>& price);
bool ChargePrice(const std::optional<cfg::ItemPrice>& price);

}  // namespace InteractionSupport

}  // namespace qelmara
