/*
 * Carries out the player's orders on scenic sites: raising their level or restoration, binding an
 * industry node, settling study tours and exploring for rewards. A command finds its site or walks
 * the site index, refuses what it must, takes payment where there is one, and only then changes
 * the site; sound, tips and events come last. The two ladders share one set of helpers for
 * refusal, payment and celebration. Exploring rolls weighted rewards and hands them to the item
 * code, whose callback shows them and publishes the event.
 */
#include "gameplay/buildings/build_protocol.h"

#include <algorithm>
#include "config/tables/tb_historic_scenic_explore_flavor.h"
#include "config/tables/tb_historic_scenic_explore_reward.h"
#include "config/tables/tb_historic_scenic_level_single.h"
#include "config/tables/tb_historic_scenic_study_single.h"
#include "config/tables/tb_item.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "core/random/pick_weighted.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"

namespace qelmara {

namespace {

constexpr char kNoSite[] = "名胜古迹不存在";
constexpr char kDefaultFlavor[] = "寻幽探秘，竟然有：";

BuildHistoricScenic* FindSite(BuildUnitId unitId) { return BuildManager::Instance().GetHistoricScenicBuild(unitId); }

BuildHistoricScenicComponent& Index() { return BuildManager::Instance().historicScenicComponent(); }

void PublishScenic(HistoricScenicEvent::EventType type) { Publish(HistoricScenicEvent{type}); }

// Both ladders charge the price of leaving the current step.
template <typename Row>
bool PayToLeave(const Row* row) {
  // A null row refuses before the bag is touched. True means the price is already gone, so the
  // caller must go on and climb.
  return row != nullptr && ItemProtocol::CheckItemEnough(row->LvUpNeedConsume) &&
         ItemManager::Instance().TryRemoveItem(row->LvUpNeedConsume);
}

// Both ladders stop at their top and need the site's cell.
Refusal ClimbRefusal(const BuildHistoricScenic& site, bool atTop) {
  // The top is tested first, so a finished site gets this answer even when it is also unoccupied.
  if (atTop) return BuildProtocol::TopLevelTip;
  if (!site.IsOccupied()) return "需要占据后才可升级";
  return std::nullopt;
}

// Called once the new level is stored, so that listeners to the event find the raised value.
void CelebrateClimb(HistoricScenicEvent::EventType event) {
  PlayRewardSound();
  ShowTips("升级成功");
  PublishScenic(event);
}

}  // namespace

// ---- Levels and binding

bool BuildProtocol::UpgradeHistoricScenicLevel(BuildUnitId unitId) {
  BuildHistoricScenic* site = FindSite(unitId);
  if (site == nullptr) return Refuse(kNoSite);
  // The row count is the top level: with ten rows, level 10 is refused and level 9 may still
  // climb.
  const bool atTop = site->level() >= std::ssize(Table<cfg::TbHistoricScenicLevelSingle>().DataList());
  if (const Refusal refusal = ClimbRefusal(*site, atTop)) return Refuse(*refusal);
  // The current level's row sets the price, so payment has to stay ahead of SetBuildLv.
  if (!PayToLeave(site->levelCfg())) return false;
  site->SetBuildLv(site->level() + 1);
  CelebrateClimb(HistoricScenicEvent::EventType::LevelUp);
  return true;
}

bool BuildProtocol::UpgradeHistoricScenicRestoreLevel(BuildUnitId unitId) {
  BuildHistoricScenic* site = FindSite(unitId);
  if (site == nullptr) return Refuse(kNoSite);
  if (const Refusal refusal = ClimbRefusal(*site, site->restoreLevel() >= site->maxRestoreLevel())) {
    return Refuse(*refusal);
  }
  if (!PayToLeave(site->studyCfg())) return false;
  site->AddRestoreLv();
  CelebrateClimb(HistoricScenicEvent::EventType::RestoreLvUp);
  return true;
}

bool BuildProtocol::ChangeHistoricScenicBindIndustry(BuildUnitId unitId, int industryTemplateId) {
  BuildHistoricScenic* site = FindSite(unitId);
  if (site == nullptr) return Refuse(kNoSite);
  // An industry node moves from its old site to the new one. The old binding is cleared first
  // because both may be the same site; clearing afterwards would wipe the binding just made.
  if (const auto boundId = Index().IsIndustryBoundByHistoricScenic(industryTemplateId)) {
    FindSite(*boundId)->SetBindIndustryNode(0);
  }
  site->SetBindIndustryNode(industryTemplateId);
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_2_KEY);
  PublishScenic(HistoricScenicEvent::EventType::ChangeBindId);
  return true;
}

// ---- Study tours

cfg::ItemPrice BuildProtocol::GetPerfectStudyTourCost(int touringCount) {
  // The price grows per member up to a cap. At a rate of 10 and a cap of 50, three members would
  // cost 30 and seven would cost 50, not 70.
  const int count = std::clamp(touringCount * GlobalDefines::完美游历每人元宝, 0, GlobalDefines::完美游历元宝上限);
  return {GlobalDefines::item_元宝_ID, count};
}

bool BuildProtocol::HistoricScenicStartStudyAll(bool perfect) {
  BuildHistoricScenicComponent& index = Index();
  const int touring = index.CountPendingStudyTourRoles();
  if (touring < 1) return Refuse(NoStudyTourTip);
  if (perfect) {
    const cfg::ItemPrice price = GetPerfectStudyTourCost(touring);
    // One payment covers the waiting members of the whole index and is taken before a site is
    // settled, so a failed payment leaves the tours as they were.
    if (!ItemProtocol::CheckItemEnough(price) || !ItemManager::Instance().TryRemoveItem(price)) return false;
  }

  std::vector<StudyTourSettleInfo> settled;
  for (const BuildUnitId unitId : index.buildList()) {
    // Sites with no tour ready are passed over; the member count above was for the index as a
    // whole.
    if (!index.CanStudyTour(unitId)) continue;
    std::vector<StudyTourSettleInfo> ofSite = index.SettleStudyTour(unitId, perfect);
    settled.insert(settled.end(), ofSite.begin(), ofSite.end());
  }
  if (!settled.empty()) {
    PlayRewardSound();
    // Without a presenter the tours are still settled and only the screen is left out.
    if (IHistoricScenicPresenter* screens = index.presenter()) screens->ShowStudyTourSettlement(settled);
  }
  PublishScenic(HistoricScenicEvent::EventType::StudyTour);
  return true;
}

// ---- Exploration

const cfg::HistoricScenicExploreReward* BuildProtocol::RollHistoricScenicExploreReward() {
  const auto& rows = Table<cfg::TbHistoricScenicExploreReward>().DataList();
  // Callers must expect null, which they treat as a roll without a reward.
  return PickWeighted(rows, [](const cfg::HistoricScenicExploreReward& row) { return row.Weight; });
}

bool BuildProtocol::StartExplore(BuildUnitId unitId) {
  BuildHistoricScenic* site = FindSite(unitId);
  if (site == nullptr) return Refuse(kNoSite);
  if (site->exploreTimes() < 1) return false;
  const cfg::HistoricScenicExploreReward* reward = RollHistoricScenicExploreReward();
  // Tested before ExploreOnce, so a roll without a result costs no attempt.
  if (reward == nullptr) return false;

  // The attempt is spent whatever the player does with a full bag.
  site->ExploreOnce();
  // Copied by value for the callback, which may run after this function has returned.
  const cfg::IdCount item{reward->Reward.ItemId, reward->Reward.Count};
  ItemProtocol::AddItemWithOverflowConfirm(item.Id, item.Count, [item] {
    NotifyManager::Instance().ShowReward({item}, BuildExploreExtraStr({item}));
    PublishScenic(HistoricScenicEvent::EventType::Explore);
  });
  return true;
}

bool BuildProtocol::StartExploreAll(BuildUnitId unitId) {
  BuildHistoricScenic* site = FindSite(unitId);
  if (site == nullptr) return Refuse(kNoSite);
  // Fixed here, so that the number of rolls and the number of attempts used later agree.
  const int attempts = site->exploreTimes();
  if (attempts < 1) return false;

  std::vector<cfg::IdCount> totals;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const cfg::HistoricScenicExploreReward* reward = RollHistoricScenicExploreReward();
    // A blank roll adds nothing to the totals but still counts as an attempt.
    if (reward == nullptr || reward->Reward.ItemId == 0 || reward->Reward.Count <= 0) continue;
    // Equal items are merged: rolls of item 7 x2, item 9 x1 and item 7 x3 become 7 x5 and 9 x1, in
    // order of first appearance.
    auto same = std::ranges::find(totals, reward->Reward.ItemId, &cfg::IdCount::Id);
    if (same != totals.end()) {
      same->Count += reward->Reward.Count;
    } else {
      totals.push_back({reward->Reward.ItemId, reward->Reward.Count});
    }
  }
  // With nothing to put in the bag no confirmation is needed, so the attempts are used at once.
  if (totals.empty()) {
    site->UseExploreTimes(attempts);
    PublishScenic(HistoricScenicEvent::EventType::Explore);
    return true;
  }

  // The site is looked up again: the dialog may outlive it.
  ItemProtocol::AddItemsWithOverflowConfirm(totals, [unitId, attempts, totals](const ItemAddBatchPreview&) {
    if (BuildHistoricScenic* explored = FindSite(unitId)) explored->UseExploreTimes(attempts);
    NotifyManager::Instance().ShowReward(totals, BuildExploreExtraStr(totals));
    PublishScenic(HistoricScenicEvent::EventType::Explore);
  });
  return true;
}

std::string BuildProtocol::BuildExploreExtraStr(const std::vector<cfg::IdCount>& rewards) {
  const auto& flavors = Table<cfg::TbHistoricScenicExploreFlavor>().DataList();
  // A random flavor text opens the line and the item names follow it, joined by "、"; the fixed
  // text stands in when the table is empty.
  std::string line =
      flavors.empty() ? kDefaultFlavor : flavors[GameRng::RangeExclusive(0, static_cast<int>(flavors.size()))].Content;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    if (i > 0) line += "、";
    line += FormatExploreItemNameTag(rewards[i].Id);
  }
  return line;
}

std::string BuildProtocol::FormatExploreItemNameTag(int itemId) {
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(itemId);
  // An unknown or nameless item shows its id instead. A nameless one keeps the color of its
  // quality, while an unknown one takes the lowest color constant.
  const std::string name = item != nullptr && !item->Name.empty() ? item->Name : std::to_string(itemId);
  const std::string color =
      item != nullptr ? GlobalDefines::GetQualityColor(item->Quality) : GlobalDefines::QUALITY_COLOR_0;
  return "<color=" + color + ">[" + name + "]</color>";
}

}  // namespace qelmara
