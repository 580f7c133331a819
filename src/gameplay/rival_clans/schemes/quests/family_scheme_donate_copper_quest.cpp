/*
 * Asks for copper by the target clan's level, and takes it from the player's store on completion.
 * The price is looked up afresh on acceptance, in the refusal and on completion, and nothing is
 * saved in the step, so a clan that changes level in between can change the price. CompleteRefusal
 * only answers whether the copper is there and takes nothing; TryComplete repeats the tests itself
 * before it removes the copper.
 */
#include "gameplay/rival_clans/schemes/quests/family_scheme_donate_copper_quest.h"

#include <fmt/format.h>

#include "config/tables/tb_family_scheme_quest.h"
#include "core/global_defines.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family_scheme.h"

namespace qelmara {

bool FamilySchemeDonateCopperQuestHandler::OnAccept(const FamilySchemeRuntimeContext& ctx,
                                                    msg::SchemeStepProgress& step,
                                                    const cfg::FamilySchemeQuest& quest) const {
  // A level without a price refuses the quest here, so with prices for levels 1 to 3 only, a clan
  // of level 4 yields 0 and is turned down.
  return ctx.TargetFamily != nullptr && quest.QuestKind == cfg::SchemeQuestKind::捐钱 &&
         FamilySchemeDonateCopperUtil::CalcRequiredCopper(&quest, ctx.TargetFamily->level()) > 0 &&
         step.key_role_id() > 0 && RoleManager::Instance().GetRole(step.key_role_id()) != nullptr;
}

Refusal FamilySchemeDonateCopperQuestHandler::CompleteRefusal(const FamilySchemeRuntimeContext& ctx,
                                                              const msg::SchemeStepProgress&,
                                                              const cfg::FamilySchemeQuest& quest) const {
  if (ctx.TargetFamily == nullptr) return std::nullopt;
  const int copper = FamilySchemeDonateCopperUtil::CalcRequiredCopper(&quest, ctx.TargetFamily->level());
  // A price of 0 also fails this test, and the tip then names no amount.
  if (!FamilySchemeDonateCopperUtil::HasEnoughCopper(copper)) {
    return FamilySchemeDonateCopperUtil::FormatInsufficientCopperTip(copper);
  }
  return std::nullopt;
}

bool FamilySchemeDonateCopperQuestHandler::TryComplete(const FamilySchemeRuntimeContext& ctx, msg::SchemeStepProgress&,
                                                       const cfg::FamilySchemeQuest& quest) const {
  if (ctx.TargetFamily == nullptr) return false;
  const int copper = FamilySchemeDonateCopperUtil::CalcRequiredCopper(&quest, ctx.TargetFamily->level());
  if (copper <= 0) return false;
  const cfg::ItemPrice price{GlobalDefines::item_铜币_ID, copper};
  auto& items = ItemManager::Instance();
  // The removal runs only when the whole price is held.
  return items.CheckItemEnough(price) && items.TryRemoveItem(price);
}

int FamilySchemeDonateCopperUtil::CalcRequiredCopper(const cfg::FamilySchemeQuest* quest, int familyLevel) {
  if (quest == nullptr || quest->FamilyLevelCopper.empty()) return 0;
  const auto found = quest->FamilyLevelCopper.find(familyLevel);
  return found != quest->FamilyLevelCopper.end() ? found->second : 0;
}

bool FamilySchemeDonateCopperUtil::HasEnoughCopper(int copper) {
  return copper >= 1 && ItemManager::Instance().CheckItemEnough({GlobalDefines::item_铜币_ID, copper});
}

std::string FamilySchemeDonateCopperUtil::FormatInsufficientCopperTip(int copper) {
  const int held = ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID);
  // With a price of 500 and 320 held, the tip asks for the remaining 180.
  if (copper > 0 && copper > held) return fmt::format("府库铜币不足，尚需{}铜币", copper - held);
  return "府库铜币不足";
}

}  // namespace qelmara
