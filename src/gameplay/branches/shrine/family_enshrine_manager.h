#pragma once

#include <memory>

#include "core/hooks.h"
#include "core/singleton.h"
#include "messages/fwd.h"

namespace qelmara {

// The player's ancestral shrine and the world's Nian bar: one saved record for the whole world.
class FamilyEnshrineManager : public Singleton<FamilyEnshrineManager>, public IGameTurn, public ISave {
 public:
  FamilyEnshrineManager();
  ~FamilyEnshrineManager();

  void GameTurnEnd() override {}
  // The yearly offering, the Nian bar, the manifest gods' gifts, then the manifestations' countdown.
  void GameTurnStart() override;
  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;

  msg::FamilyEnshrineSave& save();

  bool IsManifesting(int godId);
  int GetManifestRemainYears(int godId);
  bool IsSpecialActive(int specialId);
  // The first god, in table order, that lists the special.
  static int ResolveGodIdBySpecial(int specialId);
  // Capped at full; notifies once when it becomes full.
  void AddProgress(int delta);

 private:
  void ClearSpecialsOfGod(int godId);
  void TickManifests();

  std::unique_ptr<msg::FamilyEnshrineSave> save_;
};

}  // namespace qelmara
