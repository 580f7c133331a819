// The player's influence and the breakthrough to the next family level.

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/rounding.h"
#include "config/tables/tb_family_level.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/branches/shrine/family_enshrine_feature_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_influence_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/map/map_drawer.h"
#include "gameplay/newgame/guide_manager.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

// Runs on reaching this level, whichever level the family came from.
void UnlockFeaturesOfHanMen() {
  for (const int feature : {FeatureUnlockDefines::Science, FeatureUnlockDefines::Office,
                            FeatureUnlockDefines::KejuCourt, FeatureUnlockDefines::Rank}) {
    FeatureUnlockManager::Instance().Unlock(feature);
  }
  FamilyEnshrineFeatureHelper::UnlockByHanMenBreakthrough();
}

}  // namespace

// Applies a gain or loss to the player's influence, then reports what really changed rather than
// what was asked. Without a player family, nothing is stored.
void FamilyManager::ModifyPlayerInfluence(int delta) {
  const Family* family = myFamily();
  if (delta == 0 || family == nullptr) return;

  const int old = playerInfluence_;
  // The tier and the plot limit are both derived from the current influence, so they have to be
  // read before it is overwritten.
  const cfg::FamilyInfluence* tierBefore = family->GetInfluenceTierCfg();
  const int plotLimitBefore = family->GetOwnPlotLimit();
  // The sum is taken in 64 bits so that a large delta cannot overflow before the clamp. With a cap
  // of 100, 90 plus 30 stores 100 and publishes 10; 20 minus 50 stores 0 and publishes -20.
  playerInfluence_ =
      static_cast<int>(std::clamp<std::int64_t>(std::int64_t{old} + delta, 0, family->GetInfluenceCap()));
  // A gain at the cap or a loss at zero ends here, with neither news nor event.
  if (playerInfluence_ == old) return;
  // The header's rank and the land cap follow the tier at once; the year's news says so, and why.
  const cfg::FamilyInfluence* tierAfter = family->GetInfluenceTierCfg();
  // Either tier is null when the family has no estate.
  if (tierBefore != nullptr && tierAfter != nullptr) {
    JoyfulNewsManager::Instance().TryAddInfluenceTierBrief(*tierBefore, *tierAfter, playerInfluence_, plotLimitBefore,
                                                           family->GetOwnPlotLimit());
  }
  // A damaged slot can start from any value, so the change is taken wide.
  Publish(FamilyPlayerInfluenceChangedEvent{SaturateToInt(std::int64_t{playerInfluence_} - old)});
}

// The estate is tested separately because level() answers the lowest level even without one.
bool FamilyManager::CanBreakthroughLevel() const {
  const Family* family = myFamily();
  return family != nullptr && family->HasEstate() &&
         FamilyInfluenceHelper::CanBreakthrough(family->level(), playerInfluence_);
}

// The new level is stored first, so the roster sync and the event's listeners already see it. The
// conditions are checked again here because the player may confirm long after the dialog opened.
// Influence is not spent by this step.
bool FamilyManager::TryBreakthroughLevel() {
  if (!CanBreakthroughLevel()) return false;

  Family& family = *myFamily();
  const int old = family.level();
  const int next = FamilyInfluenceHelper::GetNextFamilyLevelId(old);
  family.SetFamilyLevelId(next);
  DomesticStaffProtocol::SyncAllRosters(&family);
  SyncFamilyMansionAppearance(family, next, /*redraw=*/true);
  if (next == GlobalDefines::TIER_寒门) {
    // The origin trait is cleared only on the step up from 布衣, while the features below unlock on
    // any arrival at 寒门.
    if (old == GlobalDefines::TIER_布衣) {
      ClearCommonerOriginTraitsForGenealogy(family.officialGenealogyId());
    }
    UnlockFeaturesOfHanMen();
  }
  Publish(FamilyLevelBreakthroughEvent{next});
  return true;
}

// The family level doubles as the building level of the mansion. The centre tile may be empty or
// hold another kind of building, which is left alone, and a mansion already at that level is not
// redrawn.
void FamilyManager::SyncFamilyMansionAppearance(const Family& family, int familyLevelId, bool redraw) {
  if (familyLevelId <= 0 || !family.HasEstate()) return;
  BuildBasic* mansion = BuildManager::Instance().GetSurfaceBuild(family.centerPos());
  if (mansion == nullptr || mansion->buildId() != GlobalDefines::BUILD_POOR_HOUSE_ID) return;
  if (mansion->level() == familyLevelId) return;

  mansion->SetBuildLv(familyLevelId);
  if (redraw) MapDrawer::SyncBuildCell(family.centerPos());
}

void FamilyManager::SyncAllFamilyMansionAppearances(bool redraw) {
  for (const Family* family : families_) {
    if (!family->IsDestroyed()) SyncFamilyMansionAppearance(*family, family->level(), redraw);
  }
}

// Matches people by genealogy rather than by the family's member list, so relatives listed in
// another family are covered too.
void FamilyManager::ClearCommonerOriginTraitsForGenealogy(int genealogyId) {
  for (const RoleBasic* role : RoleManager::Instance().GetRoleList()) {
    if (role->IsInGenealogyOf(genealogyId) && role->HasTrait(GlobalDefines::特质_布衣出身)) {
      RoleProtocol::ModifyTrait(role->id(), GlobalDefines::特质_布衣出身, 0);
    }
  }
}

// No value means the breakthrough may go ahead. The top level is tested before the influence,
// since CanBreakthroughLevel alone could not tell the two reasons apart.
Refusal FamilyProtocol::BreakthroughRefusal() {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return "";
  if (FamilyInfluenceHelper::GetNextFamilyLevelId(family->level()) == 0) return "已达最高门第";
  if (!FamilyManager::Instance().CanBreakthroughLevel()) return "当前威望不足以突破世家等级";
  return std::nullopt;
}

// True means the question was put to the player, not that the level has risen; that happens in the
// callback.
bool FamilyProtocol::ConfirmFamilyLevelBreakthrough() {
  if (const Refusal refusal = BreakthroughRefusal()) return Refuse(*refusal);
  const Family* family = FamilyManager::Instance().myFamily();

  const int next = FamilyInfluenceHelper::GetNextFamilyLevelId(family->level());
  const std::string name = FamilyInfluenceHelper::GetLevelCfg(next)->Name;
  // The level and its name are captured by value because the callback can outlive this call. If
  // the breakthrough is no longer possible by then, it ends without sound, tip or guide.
  const auto breakThrough = [next, name] {
    if (!FamilyManager::Instance().TryBreakthroughLevel()) return;
    PlayRewardSound();
    ShowTips("世家等级已突破至「" + name + "」");
    if (next == GlobalDefines::TIER_寒门) GuideManager::Instance().TryStartGuide1010();
  };
  NotifyManager::Instance().Notify("世家突破", "是否突破至「" + name + "」？突破后将解锁对应门第权益。", breakThrough);
  return true;
}

}  // namespace qelmara
