/*
 * Builds the data of a new game by running a fixed list of initializers over one empty message.
 * Each initializer adds to the same root, so later ones can build on what earlier ones wrote. The
 * random state and the save version are written once all have finished.
 */
#include "gameplay/newgame/archive_generator.h"

#include "core/random/game_rng_manager.h"
#include "gameplay/newgame/world/build_initializer.h"
#include "gameplay/newgame/world/family_initializer.h"
#include "gameplay/newgame/world/role_initializer.h"
#include "gameplay/newgame/world/scenic_chest_initializer.h"
#include "gameplay/newgame/world/simple_initializers.h"
#include "messages/save/main.h"
#include "persistence/new_save_data.h"
#include "persistence/save_data_migration.h"

namespace qelmara {
namespace {

using InitializerList = std::vector<std::unique_ptr<IModuleInitializer>>;

// The comma fold runs from left to right, so the order of the template arguments becomes the order
// in which the initializers run.
template <typename... Initializer>
InitializerList MakeList() {
  InitializerList list;
  (list.push_back(std::make_unique<Initializer>()), ...);
  return list;
}

// The stream is seeded before anything draws. The clans need the fixed buildings and the protagonist, and the chest
// trails need the clans.
const InitializerList& Initializers() {
  // Built on first use and shared by every later new game, so an initializer must not keep state
  // from one archive to the next.
  static const InitializerList list =
      MakeList<GameTurnInitializer, RngInitializer, GuideRedDotInitializer, ItemInitializer, TradeInitializer,
               BuildInitializer, RoleInitializer, FamilyInitializer, ButlerInitializer, RoamingMerchantInitializer,
               MapInitializer, MiniGameInitializer, MarryInitializer, JoyfulNewsInitializer, CrownGiftInitializer,
               KejuInitializer, CourtInitializer, ScenicChestInitializer, AffairInitializer,
               CalendarHouseholdInitializer, ScienceInitializer, GuideInitializer, VipInitializer,
               CommercializationInitializer>();
  return list;
}

}  // namespace

std::unique_ptr<msg::GameMainData> ArchiveGenerator::GetNewArchive(const NewSaveData& newSaveData) {
  auto root = std::make_unique<msg::GameMainData>();
  // One working copy is passed to all initializers, and the caller's choices stay unchanged.
  NewSaveData choices = newSaveData;
  for (const auto& initializer : Initializers()) initializer->Initialize(*root, choices);

  // Play goes on from where the builders left the stream.
  GameRngManager::Instance().Save(*root);
  SaveDataMigration::MarkCurrentVersion(*root);
  return root;
}

}  // namespace qelmara
