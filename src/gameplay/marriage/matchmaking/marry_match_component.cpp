/*
 * Draws the batch of candidates that a matchmaking offers. For each place it picks a template, by
 * weight or by a guarantee that falls due after a set number of candidates, generates the person
 * and finds words that were not used lately. The count towards the guarantee lives in
 * matchMarryInfo_, while the words told are remembered in two lists, one of the last batch and one
 * reaching further back. A high-quality candidate raises a flag that is settled once the batch is
 * complete.
 */
#include "gameplay/marriage/matchmaking/marry_match_component.h"

#include <memory>
#include <utility>

#include "base/ranges.h"
#include "config/tables/tb_match_marry_describe.h"
#include "config/tables/tb_matchmaking_template.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/marriage/matchmaking/spouse_generator.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

constexpr int kAnyTemplate = 0;

int MatchRoleAge() {
  const RoleBasic* role = RoleManager::Instance().GetRole(MarryManager::Instance().matchMarryContext().matchRoleId());
  // Without a known role in the matchmaking context, candidates are rolled around the adult age.
  return role != nullptr ? role->yearAge() : GlobalDefines::ADULT_AGE_YEAR;
}

}  // namespace

std::vector<MarryMatchInfoPtr> MarryMatchComponent::GenerateMatchList(bool isMale, bool isNobility,
                                                                      const std::string& firstName, bool isNotCounted) {
  // GenerateSingleMatch only ever raises this flag, so it must be lowered before each batch.
  isGenerateHighQuality_ = false;
  std::vector<MarryMatchInfoPtr> list;
  std::vector<std::string> told;
  for (int i = 0; i < PER_BATCH_MAX_QUANTITY; ++i) {
    // An uncounted batch leaves the guarantee where it stood and draws from the low-quality
    // template alone.
    const int templateId = isNotCounted ? LOW_QUALITY : CountCandidateAndChooseTemplate();
    auto match = GenerateSingleMatch(isMale, isNobility, firstName, templateId);
    // A template missing from the table shortens the list, though its place has already been
    // counted.
    if (match == nullptr) continue;
    // Two candidates side by side are never described alike, nor, while the words last, one of the lists just
    // before: a great house reads a year's matches for several members one after another, and at the least not one
    // of the list before, which is still in mind after 换一批.
    if (Contains(told, match->desc) || Contains(recentTold_, match->desc)) {
      // The new words go into a copy, which leaves the generated match itself unchanged.
      auto retold = std::make_shared<MarryMatchInfo>(*match);
      // The longer memory is tried first, then the last list alone; the words of this batch are
      // avoided in both rounds.
      for (const std::vector<std::string>* memory : {&recentTold_, &lastListTold_}) {
        std::vector<std::string> avoided = *memory;
        avoided.insert(avoided.end(), told.begin(), told.end());
        retold->desc = SelectRandomDescription(isMale, isNobility, avoided);
        // SelectRandomDescription returns an avoided text only when no other fits, so a hit means
        // that the words ran out and a shorter memory is needed.
        if (!Contains(avoided, retold->desc)) break;
      }
      // Repeating an earlier list is accepted by now, but a clash within this batch gets one more
      // draw that avoids this batch alone.
      if (Contains(told, retold->desc)) retold->desc = SelectRandomDescription(isMale, isNobility, told);
      match = std::move(retold);
    }
    told.push_back(match->desc);
    list.push_back(std::move(match));
  }
  lastListTold_ = told;
  recentTold_.insert(recentTold_.end(), told.begin(), told.end());
  if (recentTold_.size() > kRecentToldKept) {
    // New words are appended, so cutting from the front drops the oldest. The size test above
    // keeps the end of the cut from falling before the beginning.
    recentTold_.erase(recentTold_.begin(), recentTold_.end() - static_cast<std::ptrdiff_t>(kRecentToldKept));
  }
  // Waits for the whole batch, so several fine candidates give one tip and one reset.
  if (isGenerateHighQuality_) {
    ShowTips("惊现上佳良缘，品质卓绝");
    ResetMatchCount();
  }
  return list;
}

int MarryMatchComponent::CountCandidateAndChooseTemplate() {
  matchMarryInfo_.set_match_times(currentMatchCount() + 1);
  // The count is raised first, so the candidate that brings it to a multiple of GUARANTEE_COUNT is
  // the guaranteed one.
  return currentMatchCount() % GUARANTEE_COUNT == 0 ? HIGH_QUALITY : kAnyTemplate;
}

MarryMatchInfoPtr MarryMatchComponent::GenerateSingleMatch(bool isMale, bool isNobility, const std::string& firstName,
                                                           int specifiedTemplateId) {
  const cfg::MatchmakingTemplate* recipe = specifiedTemplateId == kAnyTemplate
                                               ? SpouseGenerator::SelectTemplateByWeight()
                                               : Table<cfg::TbMatchmakingTemplate>().GetOrDefault(specifiedTemplateId);
  if (recipe == nullptr) return nullptr;
  // A high-quality template drawn by weight counts as well, so luck also restarts the guarantee.
  if (recipe->Id == HIGH_QUALITY) isGenerateHighQuality_ = true;

  const int age = SpouseGenerator::RollAge(MatchRoleAge());
  const int propertyTemplateId = SpouseGenerator::RollPropertyTemplateId(recipe);
  auto match = std::make_shared<MarryMatchInfo>();
  match->roleInfo = SpouseGenerator::Generate({isMale, age, recipe->InheritTraitLevel, propertyTemplateId, firstName});
  match->successRate = GameRng::Range(recipe->MinSuccessRate, recipe->MaxSuccessRate);
  // The matchmaker's words tell a commoner's station, and the portrait should not crown her otherwise.
  if (!isNobility) AvatarUtils::PutAsideCrownsOfRank(*match->roleInfo.mutable_avatar());
  // Chosen without regard to earlier words; GenerateMatchList replaces it on a clash.
  match->desc = SelectRandomDescription(isMale, isNobility);
  return match;
}

std::string MarryMatchComponent::SelectRandomDescription(bool isMale, bool isNobility,
                                                         const std::vector<std::string>& taken) {
  const auto fits = [&](const cfg::MatchMarryDescribe& row) {
    return row.IsMale == isMale && row.IsNobility == isNobility;
  };
  const auto untold = Filter(Table<cfg::TbMatchMarryDescribe>().DataList(), [&](const cfg::MatchMarryDescribe& row) {
    return fits(row) && !Contains(taken, row.Desc);
  });
  if (!untold.empty()) return GameRng::Pick(untold).Desc;
  // Once all the fitting words are taken, repeating one is preferred to none. This relies on the
  // table holding a row for the sex and rank asked for.
  return GameRng::Pick(Filter(Table<cfg::TbMatchMarryDescribe>().DataList(), fits)).Desc;
}

int MarryMatchComponent::GetRemainingCountToGuarantee() const {
  // Counts batches, not candidates. If the guarantee were 30 and a batch 3, a count of 24 would
  // give (30 - 24) / 3 = 2, and a count of 0 or 30 the full 10.
  return (GUARANTEE_COUNT - currentMatchCount() % GUARANTEE_COUNT) / PER_BATCH_MAX_QUANTITY;
}

}  // namespace qelmara
