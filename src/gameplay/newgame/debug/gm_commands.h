/*
 * Declares the actions that console text can call. GmOrderComponent owns one instance and reaches
 * these methods through a table that pairs a name with a member pointer, so a method is out of the
 * console's reach until it has a row there. The table converts words to the parameter types
 * declared here, which must therefore be among the types GmCommandEntry::Arg can hold. The class
 * keeps no data members, so no command leaves anything in it for the next. They return void, so
 * the caller can't tell a refusal from a success except by the log.
 */
#pragma once

#include <cstdint>
#include <string>

namespace qelmara {

// The developer's commands. Each says in the log what it did or why it refused.
class GMCommands {
 public:
  static constexpr int MinParentChildAgeGap = 18;
  static constexpr int MaxParentChildAgeGap = 35;
  static constexpr int MaxSpouseAgeDelta = 5;
  static constexpr int MinGrandfatherPlayerAge = 40;

  void ForceConception(std::int64_t roleId1, std::int64_t roleId2);
  void SetMainRoleLifeSpan(int lifespan);
  void SetRoleLifeSpan(std::int64_t roleId, int lifespan);
  void SetRoleAge(std::int64_t roleId, int age);
  void AddRoleFavor(std::int64_t roleId, int delta);
  void AddRoleTrait(std::int64_t roleId, int traitId);
  void UnlockAllRoleBloodlines(std::int64_t roleId);
  void SetupPlayerGrandfatherFamily(int playerAge, int childCount, int grandchildrenPerChild);
  void AddSpouseAndChildren();
  void KillRole(std::int64_t roleId);
  void AddItem(int itemId, int count);
  void OpenUI(std::string screenName);
  // The three forms share one name and are told apart by the number of words typed: one, two or
  // four. Three words fit none of them. A new form with a count already taken would compete with
  // the older one by table order.
  void TiggerGameEvent(int graphId);
  void TiggerGameEvent(int graphId, std::int64_t roleId);
  void TiggerGameEvent(int graphId, std::int64_t roleId, int x, int y);
  void TriggerSuddenEvent(int graphId);
  void RefreshMainUIMoney();
  void SetCurrentTurn(int turn);
  void MakeMainRoleNB();
  void SetMainRoleOfficialRank(int rank);
  void UnlockBuildIndustry(int buildId);
  void RemoveBuild(std::int64_t unitId);
  void SetFamilyGrace(int familyId, int value);
  void SetFamilyInfiltration(int familyId, int value);
  void SetFamilyDecadence(int familyId, int value);
  void SetFamilyHarmony(int familyId, int value);
  void SetFamilyBuildReserve(int familyId, int value);
  void PrintRoleInfo(std::int64_t roleId);
  void SetUnlockedCappingCeremonyCount(int count);
  void AddExtraUnlockTileCount(int count);
  void AddResearchPoints(int delta);
  void ResearchTech(int techId);
  void TriggerOuterFactionSecession(int factionId);
  void SetFamilyFactionLoyalty(int factionId, int value);
  void PromoteServantFactionToOuter(int factionId);
  void TriggerFamilyDynastyChange(std::int64_t roleId);
  void ScatterRefugeeHouseholds(int count);
  void ForceFamilyAnnexation(int absorbedFamilyId, int receiverFamilyId);
  void AddFamilyInfluence(int delta);
  // An int rather than a bool, so the console expects a number here. The command table supplies 1
  // when the argument is left out.
  void PrintFamilyProximityGraph(int rebuildFirst);
  void BindChildhoodBetrothal(std::int64_t roleId1, std::int64_t roleId2);
  void BindSecretLover(std::int64_t roleId1, std::int64_t roleId2);
  void BindChildhoodFriend(std::int64_t roleId1, std::int64_t roleId2);
  void BindJinLan(std::int64_t roleId1, std::int64_t roleId2);
  void BindEnemy(std::int64_t roleId1, std::int64_t roleId2);
  void OpenBattleUI();
  void SetNianProgress(int progress);

 private:
  // Two spaces a level, for a log that a person reads.
  static std::string IndentJson(std::string_view json);
};

}  // namespace qelmara
