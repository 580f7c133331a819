/*
 * Gives a clan member a pill, which leaves a flag on the target and, for the longevity kind, adds
 * years of life. A template id's offset from the first pill yields its flag, kind and strength, so
 * the item ids and the flag ids must run in the same order. Execute opens the picker, and
 * OnPillSelected checks the choice afresh before it uses anything up. The longevity lists and
 * MayTake read the same flags without changing them.
 */
#include "gameplay/interactions/care/pill_interaction_handler.h"

#include <array>

#include "config/enums/item_sub_type.h"
#include "config/enums/item_type.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_utils.h"
#include "gameplay/items/queries/item_select_query.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/marriage/marriage_presenter.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

using namespace InteractionSupport;

// Eight kinds of pill, three strengths each, in the order of their flags.
constexpr int kFirstPillId = 50005;
constexpr int kStrengths = 3;
constexpr int kKinds = 8;
// Counted from 0, so this is the last of the eight kinds, with offsets 21 to 23.
constexpr int kLongevityKind = 7;
// Indexed by strength, so it needs one entry for each of the kStrengths.
constexpr std::array kLongevityYears = {5, 10, 20};

}  // namespace

int PillInteractionHandler::InteractionId() const { return RoleInteractionComponent::Pill; }

bool PillInteractionHandler::CanShow(const RoleBasic*, const RoleBasic* target) const { return IsLivingMember(target); }

// For 50027 the offset is 22: 22 / 3 = 7 is the longevity kind and 22 % 3 = 1 the middle strength,
// which adds 10 years. For 50012 the offset is 7, which gives kind 2 and no added years.
std::optional<PillInteractionHandler::PillEffect> PillInteractionHandler::TryGetPillEffect(int templateId) {
  const int index = templateId - kFirstPillId;
  if (index < 0 || index >= kKinds * kStrengths) return std::nullopt;
  PillEffect effect = SixArts(GlobalDefines::角色Flag_丹药_生育力_小 + index, index / kStrengths);
  if (effect.ChronicleVariant == kLongevityKind) effect.LifespanDelta = kLongevityYears[index % kStrengths];
  return effect;
}

namespace {

// One loop serves both questions: a strength whose flag state equals taken is listed, so the taken
// and untouched lists never share a pill. The flags are counted from the longevity kind's own
// first flag, which must match the one TryGetPillEffect reaches at offset 21, or these lists and
// MayTake would disagree.
std::vector<int> LongevityPillIds(const RoleBasic& role, bool taken) {
  std::vector<int> ids;
  for (int strength = 0; strength < kStrengths; ++strength) {
    if (HasFlag(&role, GlobalDefines::角色Flag_丹药_延寿_小 + strength) == taken)
      ids.push_back(kFirstPillId + kLongevityKind * kStrengths + strength);
  }
  return ids;
}

std::vector<std::string> Names(const std::vector<int>& ids) {
  std::vector<std::string> names;
  for (const int id : ids) names.push_back(ItemUtils::GetName(id));
  return names;
}

}  // namespace

std::vector<std::string> PillInteractionHandler::LongevityPillsLeft(const RoleBasic& role) {
  return Names(LongevityPillIds(role, false));
}

std::vector<int> PillInteractionHandler::LongevityPillIdsLeft(const RoleBasic& role) {
  return LongevityPillIds(role, false);
}

std::vector<std::string> PillInteractionHandler::LongevityPillsTaken(const RoleBasic& role) {
  return Names(LongevityPillIds(role, true));
}

// Looks at the item and the flag alone. Whether the role is a living member is checked by CanShow
// and OnPillSelected.
bool PillInteractionHandler::MayTake(const RoleBasic& role, int templateId) {
  const auto effect = TryGetPillEffect(templateId);
  return effect && !HasFlag(&role, effect->FlagId);
}

bool PillInteractionHandler::Execute(RoleBasic& actor, RoleBasic& target,
                                     const RoleInteractionExecuteContext& context) {
  const RoleId actorId = actor.id();
  const RoleId targetId = target.id();
  return PickGoods(InteractionId(), {cfg::ItemType::方药, cfg::ItemSubType::丹药},
                   PillInteractionHandler::UnavailableTip, context,
                   [actorId, targetId, context](const std::vector<ItemUnitId>& picked) {
                     OnPillSelected(actorId, targetId, picked, context);
                   });
}

// The item is judged before the flag, since an item that is no pill has no flag to look up.
Refusal PillInteractionHandler::PickedPillRefusal(const RoleBasic* target, const GoodsStack* stack) {
  if (stack == nullptr) return UnavailableTip;
  const auto effect = TryGetPillEffect(stack->templateId);
  if (!effect) return "所选道具不是可用丹药";
  if (HasFlag(target, effect->FlagId)) return CooldownTip;
  return {};
}

bool PillInteractionHandler::OnPillSelected(RoleId actorId, RoleId targetId, const std::vector<ItemUnitId>& picked,
                                            const RoleInteractionExecuteContext& context) {
  RoleManager& roles = RoleManager::Instance();
  RoleBasic* target = roles.GetRole(targetId);
  if (roles.GetRole(actorId) == nullptr || picked.empty() || !IsLivingMember(target)) return false;
  const GoodsStack* stack = ItemManager::Instance().GetGoodsInfo(picked.front());
  if (const Refusal refusal = PickedPillRefusal(target, stack)) return Refuse(*refusal);
  // Has a value here, because PickedPillRefusal has already turned away items without an effect.
  const PillEffect effect = *TryGetPillEffect(stack->templateId);
  const ItemUnitId unitId = stack->unitId;
  // Taken from the bag with no dialog, so the tip is where the spent action points are told.
  const std::string spent = RoleInteractions().BuildCostApConfirmSuffix(RoleInteractionComponent::Pill);
  // Nothing has been used up or changed before this point, so a failure here costs no pill and
  // sets no flag.
  if (!RoleInteractions().TryCompleteInteraction(targetId, RoleInteractionComponent::Pill)) return false;

  ItemManager::Instance().TryRemoveItem(unitId, 1);
  // This flag is what makes MayTake and PickedPillRefusal turn the same pill down next time.
  RoleProtocol::ApplyRoleFlag(targetId, effect.FlagId);
  // Each strength has its own flag, so the three add up: 5 + 10 + 20 gives 35 years in all.
  if (effect.LifespanDelta > 0) target->SetLifespan(target->lifespan() + effect.LifespanDelta);
  // The variant is the kind, so the three strengths of a pill share one.
  RoleChronicleService::PushTakePill(targetId, effect.ChronicleVariant);
  PlaySuccess();
  ShowTips(target->fullName() + "已服用丹药" + spent);
  Finish(context.OnCompleted);
  return true;
}

}  // namespace qelmara
