/*
 * Owns the research progress and moves it between the save and the other science code. Load
 * installs the saved copy or a default one, ResearchProgress hands out the live message, and turn
 * end has ScienceProtocol grant the annual points.
 */
#include "gameplay/buildings/science/science_manager.h"

#include "gameplay/buildings/science/science_helper.h"
#include "gameplay/buildings/science/science_protocol.h"
#include "messages/estate/science.h"
#include "messages/save/main.h"

namespace qelmara {

ScienceManager::ScienceManager() = default;
ScienceManager::~ScienceManager() = default;

void ScienceManager::GameInit() { ScienceProtocol::SyncResearcherFlagsFromProgress(); }

void ScienceManager::GameTurnEnd() { ScienceProtocol::GrantAnnualResearchPoints(); }

void ScienceManager::Load(msg::GameMainData& data) {
  const bool saved = data.has_science_module() && data.science_module().has_research_progress();
  researchProgress_ = std::make_unique<msg::ScienceResearchProgress>(saved ? data.science_module().research_progress()
                                                                           : ScienceHelper::CreateDefaultProgress());
  // A saved list may have a different seat count, so it is brought to the fixed number here.
  ScienceHelper::EnsureResearcherSlots(*researchProgress_);
}

void ScienceManager::Save(msg::GameMainData& data) {
  *data.mutable_science_module()->mutable_research_progress() = ResearchProgress();
}

msg::ScienceResearchProgress& ScienceManager::ResearchProgress() {
  // Building on demand makes the call valid before any Load. A later Load invalidates the returned
  // reference.
  if (researchProgress_ == nullptr) {
    researchProgress_ = std::make_unique<msg::ScienceResearchProgress>(ScienceHelper::CreateDefaultProgress());
  } else {
    ScienceHelper::EnsureResearcherSlots(*researchProgress_);
  }
  return *researchProgress_;
}

}  // namespace qelmara
