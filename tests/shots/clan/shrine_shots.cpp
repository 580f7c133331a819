#include "core/global_defines.h"
#include "gameplay/branches/shrine/family_enshrine_manager.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "shots/shot.h"
#include "support/worlds/new_world.h"

namespace qelmara {
namespace {

using Shrine = FamilyEnshrineProtocol;

}  // namespace

// The matchmaker halfway to manifesting, and the Nian bar rising.
SHOT(FamilyEnshrineUI) {
  StartNewWorld({});
  Shrine::SetWorship(GlobalDefines::供奉神_月老);
  FamilyEnshrineManager::Instance().AddProgress(60);
  Shrine::GmSetNianProgress(72);
  ui.Open<FamilyEnshrineUI>();
}

// The god of wealth manifest with a blessing asked, and the Nian bar full.
SHOT(FamilyEnshrineManifest) {
  StartNewWorld({});
  Shrine::SetWorship(GlobalDefines::供奉神_财神);
  FamilyEnshrineManager::Instance().AddProgress(100);
  Shrine::TryManifest(GlobalDefines::供奉神_财神);
  Shrine::TryActivateSpecial(103);
  Shrine::GmSetNianProgress(100);
  ui.Open<FamilyEnshrineUI>();
  ui.Save("FamilyEnshrineManifest");
}

}  // namespace qelmara
