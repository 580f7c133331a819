#pragma once

#include <memory>
#include "core/hooks.h"
#include "core/singleton.h"
#include "messages/fwd.h"

namespace qelmara {

// The player family's research: points, the levels of the techs and the researcher seats.
class ScienceManager : public Singleton<ScienceManager>, public IGameInit, public IGameTurn, public ISave {
 public:
  ScienceManager();
  ~ScienceManager();

  void GameInit() override;
  void GameTurnEnd() override;
  void GameTurnStart() override {}
  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;

  // Never null; the seats are always three.
  msg::ScienceResearchProgress& ResearchProgress();

 private:
  std::unique_ptr<msg::ScienceResearchProgress> researchProgress_;
};

}  // namespace qelmara
