/*
 * Builds the scheme screens' texts from config rows and from the scheme and step records, which it
 * only reads. Most lookups that find nothing end in an empty string or a general word, so a screen
 * can print the result without testing the ids first.
 */
#include "gameplay/rival_clans/schemes/family_scheme_ui_util.h"

#include <fmt/format.h>

#include "config/tables/tb_family_scheme_quest.h"
#include "config/tables/tb_family_scheme_reward.h"
#include "config/tables/tb_family_scheme_step.h"
#include "config/tables/tb_item.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/rival_clans/schemes/family_scheme_defines.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_build_unit_resolver.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_donate_copper_quest.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_harm_quests.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_relation_quest.h"
#include "gameplay/roles/role_link.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family_scheme.h"

namespace qelmara {
namespace {

// Puts a general word where the link comes back empty, so that a sentence has no gap where the
// person belongs.
std::string LinkOr(RoleId roleId, const char* fallback) {
  std::string link = FamilySchemeUIUtil::FormatRoleLink(roleId);
  return link.empty() ? fallback : link;
}

}  // namespace

std::string FamilySchemeUIUtil::FormatRewardText(int rewardId) {
  const cfg::FamilySchemeReward* reward = Table<cfg::TbFamilySchemeReward>().GetOrDefault(rewardId);
  if (reward == nullptr) return {};
  switch (reward->RewardType) {
    case cfg::SchemeRewardType::吞并邻族:
      return "吞并邻族";
    case cfg::SchemeRewardType::获得邻族空地:
      return "一处邻族地块";
    default:
      return {};
  }
}

std::string FamilySchemeUIUtil::FormatGrantedRewardTip(int rewardId) {
  const std::string text = FormatRewardText(rewardId);
  // Empty stays empty, since a reward type without words would otherwise give a bare "获得".
  return text.empty() ? std::string() : "获得" + text;
}

// An expire turn of 0 means no limit and gives no hint. With an expire turn of 15, turn 12 shows 3
// years left, and from turn 15 on the scheme is shown as lapsed, which matches the runtime's own
// test.
std::string FamilySchemeUIUtil::FormatInstanceExpireHint(const msg::ActiveScheme* active, int turn) {
  if (active == nullptr || active->expire_turn() <= 0) return {};
  const int remaining = active->expire_turn() - turn;
  return remaining < 1 ? "谋划已失效" : fmt::format("剩余 {} 年谋划失效", remaining);
}

// The gains are read from the constants that the runtime adds when a step is completed, so text
// and effect change together.
std::string FamilySchemeUIUtil::FormatStepCompletedText(cfg::SchemeLine line) {
  std::string gain;
  if (line == cfg::SchemeLine::阴谋) gain = fmt::format("渗透 +{}", FamilySchemeDefines::StepCompleteInfiltrationDelta);
  if (line == cfg::SchemeLine::交好) gain = fmt::format("恩义 +{}", FamilySchemeDefines::StepCompleteGraceDelta);
  return gain.empty() ? "已完成" : "已完成#n<size=30><color=#7FC97D>" + gain;
}

std::string FamilySchemeUIUtil::FormatStepSkippedText(cfg::SchemeLine line, int skipThreshold) {
  if (line == cfg::SchemeLine::交好) return fmt::format("恩义≥{}，跳过该步骤", skipThreshold);
  if (line == cfg::SchemeLine::阴谋) return fmt::format("渗透≥{}，跳过该步骤", skipThreshold);
  return "已跳过";
}

// Four steps with one skipped and one succeeded give "(2/4)".
std::string FamilySchemeUIUtil::FormatProgressText(const msg::ActiveScheme* active) {
  if (active == nullptr || active->steps().empty()) return "(0/0)";
  int done = 0;
  for (const msg::SchemeStepProgress& step : active->steps()) {
    if (step.state() == ::FamilyScheme::SCHEME_STEP_SKIPPED || step.state() == ::FamilyScheme::SCHEME_STEP_SUCCEEDED)
      ++done;
  }
  return fmt::format("({}/{})", done, active->steps_size());
}

std::string FamilySchemeUIUtil::FormatRoleLink(RoleId roleId) {
  if (roleId == 0 || RoleManager::Instance().GetRole(roleId) == nullptr) return {};
  // The qualified name picks the free function of the namespace. Unqualified, it would find this
  // member and call itself without end.
  return ::qelmara::FormatRoleLink(roleId);
}

// Kinds that need names or amounts are worded in the switch, then the harm kinds are tried, and
// whatever is left shows the quest's own description.
std::string FamilySchemeUIUtil::FormatInProgressQuestDesc(const msg::SchemeStepProgress* step,
                                                          const cfg::FamilySchemeQuest* quest, int targetFamilyLevel) {
  if (step == nullptr || quest == nullptr) return {};
  using K = cfg::SchemeQuestKind;
  switch (quest->QuestKind) {
    case K::交物: {
      const BuildBasic* build = FamilySchemeBuildUnitResolver::GetBuild(step->build_unit_id());
      const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(step->submit_item_id());
      return "在" + (build != nullptr ? build->buildName() : std::string("建筑")) + "获得" +
             (item != nullptr ? item->Name : std::string("珍宝")) + "。";
    }
    case K::关系:
      return fmt::format("与{}情分需达{}（当前{}）。", LinkOr(step->key_role_id(), "对方"), quest->MinFavor,
                         FamilySchemeRelationUtil::GetKeyRoleFavor(*step));
    case K::捐钱:
      // The amount is worked out from the clan's level each time, so the caller has to pass the
      // target's level and not the player's.
      return fmt::format("需捐纳{}铜币。", FamilySchemeDonateCopperUtil::CalcRequiredCopper(quest, targetFamilyLevel));
    case K::迎娶小妾:
      return "择本族未嫁之女纳为" + LinkOr(step->key_role_id(), "关键人") + "侧室。";
    case K::迎娶小侍:
      return "择本族男子纳为" + LinkOr(step->key_role_id(), "关键人") + "小侍。";
    default:
      break;
  }
  if (const auto harm = FamilySchemeHarmQuestUtil::Find(quest->QuestKind)) {
    return "使" + LinkOr(step->target_role_id(), harm->word) +
           (harm->kill ? "殁命后前来复命。" : "身受重伤后前来复命。");
  }
  return quest->Desc;
}

// Activation copies a row's Order into the step, so a step's order together with its scheme's step
// group leads back to the row; null when the group has no such order.
const cfg::FamilySchemeStep* FamilySchemeUIUtil::GetStepCfg(int stepGroupId, int stepOrder) {
  for (const cfg::FamilySchemeStep* row : Table<cfg::TbFamilySchemeStep>().GetDataListBygroup_id(stepGroupId)) {
    if (row->Order == stepOrder) return row;
  }
  return nullptr;
}

}  // namespace qelmara
