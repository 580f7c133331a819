#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/ids.h"
#include "core/hooks.h"
#include "core/singleton.h"
#include "gameplay/families/family.h"
#include "gameplay/families/npc_clans/family_proximity_graph.h"

namespace qelmara {

class FamilyGraceInteractActions;
class FamilyInfiltrationInteractActions;

// The registry of every clan, fallen ones included, in the order they were registered. It also
// keeps the values that only the player's family has, and runs the clans' steps of the year.
class FamilyManager : public Singleton<FamilyManager>, public ISave, public IGameTurn, public IGameInit {
 public:
  FamilyManager();
  ~FamilyManager();
  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;
  void GameInit() override;
  void GameTurnEnd() override;
  void GameTurnStart() override;

  // Look-ups; each may answer null.
  FamilyId myFamilyId() const { return myFamilyId_; }
  Family* myFamily() const { return GetFamily(myFamilyId_); }
  Family* GetFamily(FamilyId id) const;
  // Only a rival clan that still stands.
  Family* GetNpcFamily(FamilyId id) const;
  // A live view: copy it before doing anything that can found a clan, such as killing somebody.
  const std::vector<Family*>& GetFamilies() const { return families_; }
  std::vector<Family*> GetNpcFamilies() const;
  const std::vector<Family*>& GetFamiliesByOfficialGenealogy(int genealogyId) const;
  bool IsMyFamilyPlayable() const;

  // Registration.
  FamilyId GetNextId();
  // A family already registered under the same id is replaced, and keeps its place in the order.
  Family& RegisterFamily(std::unique_ptr<Family> family);
  void UnregisterFamily(FamilyId id);

  // Ownership. The two questions answer with the owner; fallen clans own nothing.
  std::optional<FamilyId> IsPosHasOwner(Cell cell) const;
  std::optional<FamilyId> IsBuildHasOwner(BuildUnitId unitId) const;
  void AddPos(FamilyId id, Cell cell);
  void AddBuild(FamilyId id, BuildUnitId unitId);
  void RemoveBuild(FamilyId id, BuildUnitId unitId);

  // Neighbours. Whoever moves land must ask for a rebuild.
  void RebuildFamilyProximityGraph() { graph_.Rebuild(families_); }
  const std::vector<FamilyId>& GetNearbyFamilies(FamilyId id) const { return graph_.GetNearbyFamilies(id); }
  const std::vector<FamilyId>& GetGeometricNearbyFamilies(FamilyId id) const {
    return graph_.GetGeometricNearbyFamilies(id);
  }
  const std::vector<FamilyId>& GetLandNearbyFamilies(FamilyId id) const { return graph_.GetLandNearbyFamilies(id); }
  bool IsLandNearbyFamily(FamilyId a, FamilyId b) const { return graph_.IsLandNearby(a, b); }

  // The player's own values.
  int PlayerInfluence() const { return playerInfluence_; }
  void ModifyPlayerInfluence(int delta);
  int ExtraUnlockTileCount() const { return extraUnlockTileCount_; }
  void ModifyExtraUnlockTileCount(int delta);
  bool PlayerHasDeclaredWar() const { return playerHasDeclaredWar_; }
  void MarkPlayerHasDeclaredWar() { playerHasDeclaredWar_ = true; }

  // Family level.
  bool CanBreakthroughLevel() const;
  bool TryBreakthroughLevel();
  void SyncFamilyMansionAppearance(const Family& family, int familyLevelId, bool redraw);
  void SyncAllFamilyMansionAppearances(bool redraw);

  // The player's dealings with rival clans, one registry for each line.
  const FamilyGraceInteractActions& graceInteractActions() const { return *graceInteractActions_; }
  const FamilyInfiltrationInteractActions& infiltrationInteractActions() const { return *infiltrationInteractActions_; }

  bool IsFamilyRedDot(FamilyId id) const;
  bool NeedShowFamilyWorkRedDot() const;
  void ActivateFamilyWorkRedDot();
  void ClearFamilyWorkRedDot();

 private:
  void EnsureNextIdAtLeast(FamilyId minExclusive);

  void ClearCommonerOriginTraitsForGenealogy(int genealogyId);
  void RefuseLandOffTheMap() const;
  void RemoveFromOfficialGenealogyIndex(const Family& family);
  void ClearTurnInteractUsage();

  FamilyId nextId_ = 0;  // the highest id handed out or registered so far
  FamilyId myFamilyId_ = 0;
  int playerInfluence_ = 0;
  int extraUnlockTileCount_ = 0;
  bool playerHasDeclaredWar_ = false;
  bool familyWorkRedDotActive_ = false;
  std::unordered_map<FamilyId, std::unique_ptr<Family>> familyMap_;
  std::vector<Family*> families_;
  std::unordered_map<int, std::vector<Family*>> familiesByOfficialGenealogy_;
  FamilyProximityGraph graph_;
  std::unique_ptr<FamilyGraceInteractActions> graceInteractActions_;
  std::unique_ptr<FamilyInfiltrationInteractActions> infiltrationInteractActions_;
};

}  // namespace qelmara
