/*
 * Keeps one handler per interaction id and holds the rules they share: cooldowns, needed goods,
 * action point costs, weddings and childhood betrothals. A click goes through TryExecute, which
 * asks ClickRefusal and then hands over to the handler's Execute. Once the player agrees, handlers
 * such as the greeting come back through TryCompleteInteraction, which spends the points and
 * applies the favour and flag of the config row. Unless an interaction has a cooldown rule of its
 * own, that flag is what IsOnCooldown reads the next time.
 */
#include "gameplay/interactions/role_interaction_component.h"

#include <fmt/format.h>

#include <utility>

#include "config/enums/item_sub_type.h"
#include "config/enums/item_type.h"
#include "config/tables/tb_role_interaction.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/interactions/care/equip_interaction_handler.h"
#include "gameplay/interactions/care/medical_interaction_handler.h"
#include "gameplay/interactions/care/pill_interaction_handler.h"
#include "gameplay/interactions/care/teach_interaction_handler.h"
#include "gameplay/interactions/conflict/attack_interaction_handler.h"
#include "gameplay/interactions/conflict/crime_investigate_interaction_handler.h"
#include "gameplay/interactions/conflict/expel_interaction_handler.h"
#include "gameplay/interactions/conflict/poison_interaction_handler.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/kinship/adopt_baby_interaction_handler.h"
#include "gameplay/interactions/kinship/blood_kinship_interaction_handlers.h"
#include "gameplay/interactions/kinship/celibacy_interaction_handlers.h"
#include "gameplay/interactions/social/childhood_betrothal_interaction_handler.h"
#include "gameplay/interactions/social/courtesy_interaction_handlers.h"
#include "gameplay/interactions/social/gift_interaction_handler.h"
#include "gameplay/interactions/social/partnership_interaction_handlers.h"
#include "gameplay/interactions/social/propose_interaction_handlers.h"
#include "gameplay/interactions/social/social_bond_interaction_handlers.h"
#include "gameplay/items/queries/item_select_query.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

using Ids = RoleInteractionComponent;

// The callers test the result for null, which stands for an interaction without a config row.
const cfg::RoleInteraction* RowOf(int interactionId) {
  return Table<cfg::TbRoleInteraction>().GetOrDefault(interactionId);
}

bool HasGoods(cfg::ItemType type, cfg::ItemSubType subType) {
  return ItemSelectQuery::HasSelectableGoods(type, subType);
}

// The goods that an interaction cannot start without, beyond the gift's favourite treasure.
bool LacksGoods(int interactionId) {
  // An interaction that needs goods must be listed here to be grayed and refused without them; the
  // default lets it through. Gift is left out because its treasure depends on the target, which
  // this function does not get.
  switch (interactionId) {
    case Ids::Poison:
      return !HasGoods(cfg::ItemType::方药, cfg::ItemSubType::毒物);
    case Ids::Pill:
      return !HasGoods(cfg::ItemType::方药, cfg::ItemSubType::丹药);
    case Ids::Equip:
      return !HasGoods(cfg::ItemType::特殊, cfg::ItemSubType::装备);
    default:
      return false;
  }
}

}  // namespace

RoleInteractionComponent& RoleInteractions() { return RoleManager::Instance().roleInteractionComponent(); }

// The order of these calls does not matter, as the map sorts by id. A new handler needs a line
// here, or GetHandler returns null for it and TryExecute does nothing.
RoleInteractionComponent::RoleInteractionComponent() {
  Register(std::make_unique<GreetInteractionHandler>());
  Register(std::make_unique<InsultInteractionHandler>());
  Register(std::make_unique<ProposeMarriageInteractionHandler>());
  Register(std::make_unique<TakeFemaleConcubineInteractionHandler>());
  Register(std::make_unique<TakeMaleServantInteractionHandler>());
  Register(std::make_unique<AttackInteractionHandler>());
  Register(std::make_unique<GiftInteractionHandler>());
  Register(std::make_unique<ChildhoodBetrothalInteractionHandler>());
  Register(std::make_unique<BloodKinshipInteractionHandler>());
  Register(std::make_unique<RevealBloodKinshipInteractionHandler>());
  Register(std::make_unique<AdoptBabyInteractionHandler>());
  Register(std::make_unique<PoisonInteractionHandler>());
  Register(std::make_unique<PillInteractionHandler>());
  Register(std::make_unique<EquipInteractionHandler>());
  Register(std::make_unique<FriendInteractionHandler>());
  Register(std::make_unique<SecretLoverInteractionHandler>());
  Register(std::make_unique<CatchAffairInteractionHandler>());
  Register(std::make_unique<ForcedDivorceInteractionHandler>());
  Register(std::make_unique<PromoteConcubineInteractionHandler>());
  Register(std::make_unique<ExpelInteractionHandler>());
  Register(std::make_unique<CrimeInvestigateInteractionHandler>());
  Register(std::make_unique<MedicalInteractionHandler>());
  Register(std::make_unique<StartCelibacyInteractionHandler>());
  Register(std::make_unique<EndCelibacyInteractionHandler>());
  Register(std::make_unique<BreakUpInteractionHandler>());
  Register(std::make_unique<TeachInteractionHandler>());
}

RoleInteractionComponent::~RoleInteractionComponent() = default;

void RoleInteractionComponent::Register(std::unique_ptr<IRoleInteractionHandler> handler) {
  // Read before the move, which leaves the local pointer empty. Replacing an entry destroys the
  // old handler, so pointers from GetHandler must not be kept across a Register call.
  const int id = handler->InteractionId();
  handlers_[id] = std::move(handler);
}

// The map keeps ownership. An unknown id gives null and adds no entry.
IRoleInteractionHandler* RoleInteractionComponent::GetHandler(int interactionId) const {
  const auto found = handlers_.find(interactionId);
  return found != handlers_.end() ? found->second.get() : nullptr;
}

bool RoleInteractionComponent::HasAnyVisibleMoreInteraction(const RoleBasic* actor, const RoleBasic* target) const {
  if (actor == nullptr || target == nullptr) return false;
  for (const auto& [id, handler] : handlers_) {
    // One visible handler is enough, even if it is on cooldown or grayed, since only CanShow is
    // asked.
    if (id != Greet && id != Insult && handler->CanShow(actor, target)) return true;
  }
  return false;
}

bool RoleInteractionComponent::IsOnCooldown(const RoleBasic* target, int interactionId) const {
  // Poison and BloodKinship judge by the state of the target and ignore the flag in their rows.
  if (interactionId == Poison) return PoisonInteractionHandler::HasAnyPoisonFlag(target);
  if (interactionId == BloodKinship) return BloodKinshipRules::HasResult(target);
  const cfg::RoleInteraction* row = RowOf(interactionId);
  // A link id below 1 means that the row has no cooldown flag, which matches the test in
  // ApplyConfigEffects.
  if (target == nullptr || row == nullptr || row->LinkFlagId < 1) return false;
  return InteractionSupport::HasFlag(target, row->LinkFlagId);
}

// Covers cooldown and goods only. A button that is not grayed can still be refused by
// ClickRefusal, for a wedding or a betrothal for example, or by the handler for want of action
// points.
bool RoleInteractionComponent::IsInteractionGrayed(const RoleBasic* target, int interactionId) const {
  if (IsOnCooldown(target, interactionId)) return true;
  if (interactionId == Gift) return !GiftInteractionHandler::HasFavoriteTreasureInBag(target);
  return LacksGoods(interactionId);
}

int RoleInteractionComponent::GetCostAp(int interactionId) const {
  const cfg::RoleInteraction* row = RowOf(interactionId);
  // A missing row costs 0, so the cost checks let it pass; CanCompleteInteraction tests for the
  // row itself.
  return row != nullptr ? row->CostAp : 0;
}

bool RoleInteractionComponent::TryCheckApEnough(int interactionId) const {
  const int cost = GetCostAp(interactionId);
  // With a cost below 1 the protocol is not asked at all, so free interactions pass even when the
  // player has no points left.
  return cost < 1 || RoleProtocol::CheckMyApEnough(cost);
}

void RoleInteractionComponent::ConsumeAp(int interactionId) const {
  // The test for a positive cost also keeps a negative one from adding points: -2 would otherwise
  // be passed on as +2.
  if (const int cost = GetCostAp(interactionId); cost > 0) RoleProtocol::ModifyAP(-cost);
}

std::string RoleInteractionComponent::BuildCostApConfirmSuffix(int interactionId) const {
  const int cost = GetCostAp(interactionId);
  // A cost of 2 gives "（消耗 2 点行动力）", and a cost of 0 adds nothing to the message.
  return cost < 1 ? std::string() : fmt::format("（消耗 {} 点行动力）", cost);
}

std::string RoleInteractionComponent::BuildConfirmMessage(int interactionId, std::string_view actionMessage) const {
  return std::string(actionMessage) + BuildCostApConfirmSuffix(interactionId);
}

// Ids of 0 or less are skipped, so a row can link a favour source, a flag, both or neither.
void RoleInteractionComponent::ApplyConfigEffects(RoleId targetRoleId, const cfg::RoleInteraction& row) const {
  if (row.LinkFavorId > 0) RoleProtocol::ApplyFavorModifier(targetRoleId, row.LinkFavorId);
  if (row.LinkFlagId > 0) RoleProtocol::ApplyRoleFlag(targetRoleId, row.LinkFlagId);
}

// Time passes while a dialog is open, so the state is read again from the id. Visibility and
// needed goods are not asked here; a handler that depends on them checks them before it completes,
// as the celibacy and betrothal handlers do.
bool RoleInteractionComponent::CanCompleteInteraction(RoleId targetRoleId, int interactionId) const {
  const RoleBasic* target = RoleManager::Instance().GetRole(targetRoleId);
  if (target == nullptr) return false;
  if (IsOnCooldown(target, interactionId)) {
    // The handler is looked up only for its wording; without one the refusal carries an empty tip.
    const IRoleInteractionHandler* handler = GetHandler(interactionId);
    return Refuse(handler != nullptr ? handler->GetCooldownTip() : std::string());
  }
  if (const Refusal refusal = WeddingInProgressRefusal(target, interactionId)) return Refuse(*refusal);
  if (const Refusal refusal = ChildhoodBetrothalRefusal(target, interactionId)) return Refuse(*refusal);
  // The row test is needed because a missing row counts as free and passes the point check, while
  // TryCompleteInteraction dereferences the row.
  return TryCheckApEnough(interactionId) && RowOf(interactionId) != nullptr;
}

bool RoleInteractionComponent::TryCompleteInteraction(RoleId targetRoleId, int interactionId) const {
  // Nothing is spent before this passes. After it, the points and the row's effects are applied
  // with no way back here, so callers do their own checks first.
  if (!CanCompleteInteraction(targetRoleId, interactionId)) return false;
  ConsumeAp(interactionId);
  ApplyConfigEffects(targetRoleId, *RowOf(interactionId));
  return true;
}

// The three interactions that take the target as spouse, concubine or servant.
// ChildhoodBetrothalRefusal uses the same list, so an id added here is blocked by both rules.
bool RoleInteractionComponent::IsWeddingBlockedInteraction(int interactionId) {
  return interactionId == ProposeMarriage || interactionId == TakeFemaleConcubine || interactionId == TakeMaleServant;
}

// An empty Refusal means no objection; a set one carries the tip to show.
Refusal RoleInteractionComponent::WeddingInProgressRefusal(const RoleBasic* target, int interactionId) {
  if (!IsWeddingBlockedInteraction(interactionId) ||
      !InteractionSupport::HasFlag(target, GlobalDefines::角色Flag_婚礼中)) {
    return {};
  }
  return WeddingInProgressTip;
}

Refusal RoleInteractionComponent::ChildhoodBetrothalRefusal(const RoleBasic* role, int interactionId) {
  // GenericMarriageCheck is let in by name because it is not in the wedding list. For other ids,
  // such as Gift, the betrothal flag is ignored.
  const bool asked = interactionId == GenericMarriageCheck || IsWeddingBlockedInteraction(interactionId);
  if (!asked || !InteractionSupport::HasFlag(role, GlobalDefines::角色Flag_娃娃亲)) return {};
  return "此人已有娃娃亲";
}

Refusal RoleInteractionComponent::ClickRefusal(const RoleBasic* actor, const RoleBasic* target,
                                               int interactionId) const {
  const IRoleInteractionHandler* handler = GetHandler(interactionId);
  // No refusal here does not mean that the interaction can run: TryExecute turns down a missing
  // handler or role before it asks.
  if (handler == nullptr || target == nullptr) return {};
  if (!handler->CanShow(actor, target)) return handler->GetUnavailableTip();
  // The first reason found is the one shown. Cooldown stands before goods, so a player who has
  // poisoned the target and has no poison left reads the cooldown tip.
  if (IsOnCooldown(target, interactionId)) return handler->GetCooldownTip();
  if (interactionId == Gift && !GiftInteractionHandler::HasFavoriteTreasureInBag(target)) {
    return GiftInteractionHandler::BuildUnavailableTip(target);
  }
  if (LacksGoods(interactionId)) return handler->GetUnavailableTip();
  if (interactionId == CrimeInvestigate && !CrimeInvestigateInteractionHandler::HasMyFamilyOfficial()) {
    return CrimeInvestigateInteractionHandler::NoOfficialTip;
  }
  if (Refusal refusal = WeddingInProgressRefusal(target, interactionId)) return refusal;
  return ChildhoodBetrothalRefusal(target, interactionId);
}

// Missing roles or handlers fail without a tip, while rule refusals go through Refuse with their
// wording. Action points are not part of the click check; the handlers shown here test them first
// in Execute.
bool RoleInteractionComponent::TryExecute(RoleBasic* actor, RoleBasic* target, int interactionId,
                                          const RoleInteractionExecuteContext& context) {
  IRoleInteractionHandler* handler = GetHandler(interactionId);
  if (handler == nullptr || target == nullptr || actor == nullptr) return false;
  if (const Refusal refusal = ClickRefusal(actor, target, interactionId)) return Refuse(*refusal);
  return handler->Execute(*actor, *target, context);
}

}  // namespace qelmara
