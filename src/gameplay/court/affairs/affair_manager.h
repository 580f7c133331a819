#pragma once

#include <string>
#include <vector>

#include "base/ids.h"
#include "base/ordered.h"
#include "core/hooks.h"
#include "core/singleton.h"

namespace qelmara {

class GameEventInstance;
class GameEventGraph;
enum class GameEventAffairType;

// The family's side of task events: opportunities it has seen, and the commissions that nearby clans offer.
class AffairManager : public Singleton<AffairManager>, public ISave, public IGameTurn, public IGameInit {
 public:
  static constexpr const char* SeenOpportunityKey = "Affair_SeenOpportunityInstanceIds";

  // An active opportunity that the player has not seen yet.
  bool NeedShowFortuneRedDot() const;
  // Stores every active opportunity as seen, which clears its badge.
  void MarkFortunesSeen();
  int CountActiveCommissionsForFamily(FamilyId familyId) const;
  std::vector<GameEventInstance*> GetCommissionsForFamily(FamilyId familyId) const;
  bool TryAcceptCommission(int instanceId);

  void GameInit() override {}
  void GameTurnEnd() override {}
  void GameTurnStart() override;
  void Save(msg::GameMainData& data) override;
  void Load(msg::GameMainData&) override {}

 private:
  // Each nearby clan offers a commission one year in two.
  void RefreshNeighborCommissions();
  bool TryActivateRandomCommissionForFamily(FamilyId familyId);
  bool HasActiveCommission(int graphId, FamilyId familyId) const;
  void EnsureCommissionPoolBuilt();
  static std::vector<GameEventInstance*> EnumerateActiveByAffairType(GameEventAffairType type);
  static std::vector<int> CollectActiveInstanceIds(GameEventAffairType type);
  static OrderedSet<int> LoadSeenIds(const std::string& baseKey);
  static void SaveSeenIds(const std::string& baseKey, const std::vector<int>& ids);
  static void PublishRedDotChanged();
  static void PublishCommissionsChanged();

  std::vector<const GameEventGraph*> commissionGraphPool;
  bool commissionPoolBuilt = false;
};

}  // namespace qelmara
