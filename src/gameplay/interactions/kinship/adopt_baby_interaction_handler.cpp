/*
 * Lets an older childless clan member take in a newly generated baby for a price and action
 * points. Execute only checks the points and opens a dialog; the confirm button leads to TryAdopt,
 * which looks the adopter up again and repeats the checks. The baby is then created, attached to
 * the resolved parents, and only after that are the costs taken and the effects applied.
 */
#include "gameplay/interactions/kinship/adopt_baby_interaction_handler.h"

#include <fmt/format.h>

#include "config/enums/gender_type.h"
#include "config/tables/tb_role_interaction.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/lineage/generation/role_create_generator.h"
#include "gameplay/lineage/generation/role_generate_context.h"
#include "gameplay/lineage/names/chinese_name_generator.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {

using namespace InteractionSupport;

int AdoptBabyInteractionHandler::InteractionId() const { return RoleInteractionComponent::AdoptBaby; }

// The age limit is inclusive: a member of 35 qualifies and one of 34 does not. A single entry in
// the child list is enough to exclude the member.
bool AdoptBabyInteractionHandler::IsEligibleTarget(const RoleBasic* target) {
  return target != nullptr && !target->isDead() && IsOfPlayerClan(target) &&
         !GenealogyRules::IsSidePartnerTabBlockedByPrimaryMarriage(target) && target->yearAge() >= MinAdopterAge &&
         target->sonIdList().empty();
}

bool AdoptBabyInteractionHandler::CanShow(const RoleBasic*, const RoleBasic* target) const {
  return target != nullptr && !target->isDead() && !HasFlag(target, GlobalDefines::角色Flag_收养婴儿) &&
         IsEligibleTarget(target);
}

bool AdoptBabyInteractionHandler::Execute(RoleBasic&, RoleBasic& target, const RoleInteractionExecuteContext& context) {
  if (!RoleInteractions().TryCheckApEnough(InteractionId())) return false;
  const cfg::ItemPrice price = GlobalDefines::收养婴儿消耗;
  const std::string content = RoleInteractions().BuildConfirmMessage(
      InteractionId(), fmt::format("是否消耗{}元宝，为{}收养一名弃婴？", price.Count, target.fullName()));
  Invoke(context.CloseHostUI);
  // The dialog's callback keeps the id instead of the reference, since the role may have changed
  // or gone by the time the button is pressed.
  const RoleId adopterId = target.id();
  ShowOptions("收养婴儿", content,
              {Option(
                   "确认收养", [adopterId, context] { TryAdopt(adopterId, context); }, price),
               GiveUp()});
  return true;
}

// Eligibility comes first because it also rejects a null adopter, so the cooldown check gets an
// existing role. An empty result means nothing stands in the way.
Refusal AdoptBabyInteractionHandler::AdoptRefusal(const RoleBasic* adopter) {
  if (!IsEligibleTarget(adopter)) return "此人已无法收养婴儿";
  if (RoleInteractions().IsOnCooldown(adopter, RoleInteractionComponent::AdoptBaby)) return CooldownTip;
  return {};
}

// Runs from the confirm button, so nothing verified in Execute is taken for granted here.
bool AdoptBabyInteractionHandler::TryAdopt(RoleId adopterId, const RoleInteractionExecuteContext& context) {
  const RoleBasic* adopter = RoleManager::Instance().GetRole(adopterId);
  if (const Refusal refusal = AdoptRefusal(adopter)) return Refuse(*refusal);
  RoleInteractionComponent& interactions = RoleInteractions();
  const cfg::ItemPrice price = GlobalDefines::收养婴儿消耗;
  // Points and price are both checked before a baby exists, so falling short of either leaves the
  // world unchanged.
  if (!interactions.TryCheckApEnough(RoleInteractionComponent::AdoptBaby) || !ItemProtocol::CheckItemEnough(price)) {
    return false;
  }
  // The parents are resolved first; without them no baby is generated, and both failures end in
  // the same refusal below.
  const auto parents = RoleProtocol::TryResolveAdoptiveParents(adopter);
  RoleBasic* baby = parents ? CreateAbandonedBaby() : nullptr;
  if (baby == nullptr) return Refuse("收养失败");
  const RoleId babyId = baby->id();
  if (!RoleProtocol::AdoptChild(babyId, parents->fatherId, parents->motherId, /*enterGenealogy=*/false,
                                msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE, adopterId)) {
    // A foundling nobody took in would linger in the world without a family.
    RoleProtocol::RemoveRole(babyId);
    return Refuse("收养入府失败");
  }
  // Points are spent only once the adoption has gone through; the refusals above return with
  // neither points nor price taken.
  interactions.ConsumeAp(RoleInteractionComponent::AdoptBaby);
  if (const cfg::RoleInteraction* row =
          Table<cfg::TbRoleInteraction>().GetOrDefault(RoleInteractionComponent::AdoptBaby)) {
    interactions.ApplyConfigEffects(adopterId, *row);
  } else {
    // Without a configured row the flag is set directly. CanShow tests this flag, so the adopter
    // is not offered the interaction again.
    RoleProtocol::ApplyRoleFlag(adopterId, GlobalDefines::角色Flag_收养婴儿);
  }
  if (!ItemManager::Instance().TryRemoveItem(price)) return false;
  PlaySuccess();
  // The baby is looked up again by id for the message, and NameOf turns a failed lookup into an
  // empty name.
  const RoleBasic* child = RoleManager::Instance().GetRole(babyId);
  ShowTips(adopter->fullName() + "收养弃婴" + NameOf(child) + "入府");
  Finish(context.OnCompleted);
  return true;
}

// Builds the record first and registers it last, so the role enters the manager with its parent
// links already cleared. Returns null when the registration fails, which TryAdopt reports as a
// failed adoption.
RoleBasic* AdoptBabyInteractionHandler::CreateAbandonedBaby() {
  const bool isGirl = GameRng::Range(0, 1) == 1;
  RoleGenerateContext context;
  context.SpecifiedGender = isGirl ? cfg::GenderType::Female : cfg::GenderType::Male;
  context.CustomAge = 0;
  context.CustomSurname = ChineseNameGenerator::GenerateSurname();
  context.IsNoble = false;
  context.AssignDirectionTraitsOnCreate = true;
  context.BindCustomParentsAsNominal = false;
  msg::RoleInfo info = RoleCreateGenerator::Generate(context);
  msg::RoleGenealogy& genealogy = RoleInfoExtensions::EnsureGenealogy(info);
  // Zero stands for no parent. Both the nominal and the biological links are cleared, so the only
  // parents the baby gets are those AdoptChild assigns.
  genealogy.set_father_id(0);
  genealogy.set_mother_id(0);
  genealogy.set_biological_father_id(0);
  genealogy.set_biological_mother_id(0);
  RoleBasic* baby = RoleManager::Instance().AddRole(std::move(info));
  if (baby != nullptr) baby->SetFamily(0);
  return baby;
}

}  // namespace qelmara
