#pragma once

#include <string>
#include <vector>

#include "base/cell.h"
#include "base/ids.h"
#include "config/enums/joyful_brief_type.h"
#include "core/hooks.h"
#include "core/singleton.h"
#include "gameplay/roles/role_types.h"
#include "messages/joyful_news.h"

namespace qelmara {

namespace cfg {
enum class FamilyBehavior;
struct FamilyInfluence;
}  // namespace cfg
class Family;
struct NianCalamityResult;
struct PlayerAnnualSettlementResult;

// What the steward's yearly reseating changed: the moves to name, how many moved in all, and the servants' wages
// before and after.
struct ButlerDutyAssignChanges {
  std::vector<std::string> named;
  int movedCount = 0;
  int wagesBefore = 0;
  int wagesAfter = 0;
  // What the new seating costs a caravan on the road; empty when nothing.
  std::string caravanLoss;
  // The troops the new seating will disband at the year's end; empty when none.
  std::string troopLoss;
};

// The family's pending ceremonies and its yearly news brief.
class JoyfulNewsManager : public Singleton<JoyfulNewsManager>, public ISave {
 public:
  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;

  // ---- Those who await a ceremony. The yearly steps change these lists in place; they may name people who are gone.
  std::vector<RoleId>& conceptionList() { return conceptionList_; }
  std::vector<msg::JoyfulBirthData>& birthDataList() { return birthDataList_; }
  std::vector<RoleId>& fortunePickList() { return fortunePickList_; }
  std::vector<RoleId>& crownGiftList() { return crownGiftList_; }
  std::vector<RoleId>& deathList() { return deathList_; }

  msg::ConceptionBlessState& conceptionBlessState() { return conceptionBlessState_; }
  msg::FuneralTombstoneState& funeralTombstoneState() { return funeralTombstoneState_; }
  bool IsBirthDaSanEnhancedThisYear() const;
  void SetBirthDaSanEnhancedThisYear();

  // ---- Red dots
  void NotifyConceptionRedDotChanged();
  void NotifyBirthRedDotChanged();
  void NotifyCrownGiftRedDotChanged();
  void NotifyFortunePickRedDotChanged();
  void NotifyDeathRedDotChanged();
  void RegisterConceptionRedDotForCurrentTurn() { NotifyConceptionRedDotChanged(); }
  void RegisterBirthRedDotForCurrentTurn() { NotifyBirthRedDotChanged(); }

  int GetJoyfulConceptionRedDotCount() const;
  int GetJoyfulBirthRedDotCount() const;
  int GetJoyfulCrownGiftRedDotCount() const;
  int GetJoyfulFortunePickRedDotCount() const;
  int GetJoyfulDeathRedDotCount() const;
  // 1 while the brief is unread, however long it is.
  int GetJoyfulBriefRedDotCount() const;
  bool NeedShowJoyfulConceptionRedDot() const { return GetJoyfulConceptionRedDotCount() > 0; }
  bool NeedShowJoyfulBirthRedDot() const { return GetJoyfulBirthRedDotCount() > 0; }
  bool NeedShowJoyfulCrownGiftRedDot() const { return GetJoyfulCrownGiftRedDotCount() > 0; }
  bool NeedShowJoyfulFortunePickRedDot() const { return GetJoyfulFortunePickRedDotCount() > 0; }
  bool NeedShowJoyfulDeathRedDot() const { return GetJoyfulDeathRedDotCount() > 0; }
  bool NeedShowJoyfulBriefRedDot() const { return GetJoyfulBriefRedDotCount() > 0; }
  bool HasPendingJoyfulNewsPopup() const { return NeedShowJoyfulMajorRedDot() || NeedShowJoyfulBriefRedDot(); }

  // ---- The brief
  // What one line of the brief is about.
  struct BriefSubject {
    RoleId roleId = 0;
    int variant = 0;
    int traitId = 0;
    FamilyId familyId = 0;  // Or a branch.
    std::string extraName{};
  };
  // Which earlier line of the same type keeps a new one out.
  enum class Dedupe { None, SameTypeRole, SameTypeFamily };

  const auto& briefEntryList() const { return briefNews_.entry_list(); }
  void MarkBriefUiOpened();
  void BeginNewYearBrief();
  void TryAddBrief(cfg::JoyfulBriefType type, const BriefSubject& subject, Dedupe dedupe = Dedupe::None);

  // People
  void TryAddAntidoteBrief(RoleId roleId);
  void TryAddPoisonedBrief(RoleId victimId);
  void TryAddInjuryRecoveryBrief(RoleId roleId, int traitId);
  void TryAddStarvationBrief(RoleId roleId);
  // The player's head who died, with her age and the cause.
  void TryAddLeaderDeathBrief(const RoleBasic& leader, const std::string& cause);
  // The player's steward who died: his seat stays empty until the player fills it.
  void TryAddStewardDeathBrief(const RoleBasic& steward, const std::string& cause);
  void TryAddHouseholdTasteUpgradeBrief(RoleId roleId, int newTraitId, const std::string& oldTraitName);
  void TryAddOuterSilentMarryBrief(RoleId roleId, int variant);
  void TryAddNianBeastBrief(const NianCalamityResult& result);

  // Other clans
  void TryAddNpcHostileBrief(const Family* actor, cfg::FamilyBehavior behavior, bool success, Cell pos);
  void TryAddSchemeExpiredBrief(FamilyId targetFamilyId, const std::string& schemeName);
  void TryAddSchemeKeyRoleDeadBrief(RoleId deadRoleId, FamilyId targetFamilyId);
  void TryAddSchemeWarAbortBrief(FamilyId targetFamilyId, const std::string& schemeName);

  // The estate and the court
  void TryAddCopperDeficitBrief();
  void TryAddYearEndSettlementBrief(const PlayerAnnualSettlementResult& result);
  void TryAddRoamingMerchantBrief();
  void TryAddRefugeeTeamBrief();
  void TryAddButlerDutyAssignBrief(const ButlerDutyAssignChanges& changes);
  void TryAddAutoTradeOverloadBrief(const std::string& areaName, int lostCount);
  void TryAddAutoTradeHazardBrief(const std::string& areaName, int lostCount);
  void TryAddAutoTradeFailBrief(const std::string& areaName);
  void TryAddAutoTradeArrivedBrief(const std::string& areaName);
  void TryAddCivilExamBrief();
  void TryAddMilitaryExamBrief();
  void TryAddCourtInfluenceBrief(int influence);
  // The player's influence crossed a tier of its level, which renames the family and moves its land cap.
  void TryAddInfluenceTierBrief(const cfg::FamilyInfluence& from, const cfg::FamilyInfluence& to, int influence,
                                int plotLimitBefore, int plotLimitAfter);
  // The main house's fare took the standing that kept the clan's tier: `fare` names the fare and what it took.
  void TryAddUpkeepTierFallBrief(const std::string& fare);
  // The year's end sent home the player's troops above a cap that had fallen.
  void TryAddTroopDismissalBrief(int dismissed, int cap, int baseCap);

  // Servants
  void NotifyPrimaryMarriageForServantBrief(const RoleBasic* roleA, const RoleBasic* roleB, FamilyId familyIdABefore,
                                            FamilyId familyIdBBefore, bool aWasPlayerServant, bool bWasPlayerServant);
  void TryAddServantDeathBrief(const RoleBasic* role);
  void TryAddServantFactionLeaveBrief(int factionId, const std::string& branchName);

  // What deserves attention, gathered at each year's start
  void CollectLifespanWarnBriefs(const RoleList& aliveRoles);
  // After the year's orders are drawn: one that pays a pill the warned still want.
  void CollectOrderPillSourceBrief();
  void CollectSeriousInjuryBriefs(const RoleList& aliveRoles);
  void CollectColdChillBriefs(const RoleList& aliveRoles);
  void CollectNianWarningBrief();
  void CollectHouseholdFullBrief();
  void CollectServantAdultBriefs(const RoleList& aliveRoles);
  void CollectInventoryHintBriefs();
  void CollectGenerationNameNearingBrief();
  void CollectOuterLoyaltyLowBriefs();
  void CollectNetIncomeNegativeBrief();

 private:
  void NotifyBriefRedDotChanged();
  // Some ceremony is pending.
  bool NeedShowJoyfulMajorRedDot() const;
  // Keeps the one line of this type up to date. What follows the count is kept after a "|".
  void UpsertCountBrief(cfg::JoyfulBriefType type, int count, const std::string& tail = {});
  msg::JoyfulBriefEntry* FindBrief(cfg::JoyfulBriefType type);
  void AddBriefOnce(cfg::JoyfulBriefType type, const std::string& extraName = {});
  // Where one of the longevity pills `wanted` is to be had this year.
  void CollectPillSourceBrief(const std::vector<int>& wanted);
  // A house with room whose couples are likely to bear too few.
  void CollectFewBirthsBrief(const Family& family, int living, int cap);
  // The line itself holds the running count, so the count is saved and cleared with the brief.
  void IncrementCountBrief(cfg::JoyfulBriefType type, const std::string& tail = {});

  std::vector<RoleId> conceptionList_;
  std::vector<msg::JoyfulBirthData> birthDataList_;
  std::vector<RoleId> fortunePickList_;
  std::vector<RoleId> crownGiftList_;
  std::vector<RoleId> deathList_;
  msg::ConceptionBlessState conceptionBlessState_;
  msg::FuneralTombstoneState funeralTombstoneState_;
  msg::JoyfulBriefInfo briefNews_;
  int birthDaSanEnhanceTurnIndex_ = 0;
};

}  // namespace qelmara
