/*
 * Gives the save engine its way into the gameplay managers, and the turn loop its way to save the
 * current slot. SaveGameplay holds no state: it passes each request on, whether for a new world,
 * the work after a load, the lending of role records or the avatar presets.
 */
#include "app/rules/save_wiring.h"

#include <unordered_set>

#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_manager.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "gameplay/newgame/archive_generator.h"
#include "gameplay/portraits/creation/avatar_create_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/save/main.h"
#include "persistence/save_gameplay.h"
#include "persistence/save_manager.h"
#include "persistence/slots/save_slot_manager.h"

namespace qelmara {
namespace {

// The butler's own save step comes later and may change these people's duties.
std::unordered_set<RoleId> CollectRoleSaveSnapshotIds() {
  const ButlerManager& butler = ButlerManager::Instance();
  // A set, so someone on both of the butler's lists is named once.
  std::unordered_set<RoleId> ids;
  for (const RoleId id : butler.socialTrainRoleIds()) ids.insert(id);
  for (const RoleId id : butler.homeRestRoleIds()) ids.insert(id);
  return ids;
}

// The game's managers, as the save engine sees them.
class SaveGameplay : public ISaveGameplay {
 public:
  std::unique_ptr<msg::GameMainData> BuildNewWorld(const NewSaveData& choices) override {
    return ArchiveGenerator::GetNewArchive(choices);
  }

  void FinishLoad() override {
    BuildProtocol::ClearResourceAndProcessStewardsOnLoad();
    TradeManager::Instance().RecoverAfterLoad();
    RoamingMerchantManager::Instance().RecoverAfterLoad();
    FamilyManager::Instance().SyncAllFamilyMansionAppearances(false);
  }

  bool TryLendRecords(ISave& handler, msg::GameMainData& data) override {
    RoleManager& roles = RoleManager::Instance();
    // Only the role manager lends its records. For any other handler the answer is false and data
    // is left untouched.
    if (&handler != &roles) return false;
    // After this the message holds records on loan, so the role manager needs them back through
    // ReclaimLentRecords with the same message. The ids single out the people whose duties may
    // change before the save is done.
    roles.SaveForSynchronousWrite(data, CollectRoleSaveSnapshotIds());
    return true;
  }

  void ReclaimLentRecords(msg::GameMainData& data) override { RoleManager::Instance().ReclaimLentRecords(data); }

  void LoadAvatarPresets(msg::AvatarCreateModule& module) override { AvatarCreateManager::Instance().Load(module); }
};

void SaveCurrentSlot() {
  SaveManager& saves = SaveManager::Instance();
  // The current index need not name a slot. In that case nothing is written.
  if (SaveSlotManager::IsSlot(saves.curPlaySaveSlotIndex)) saves.SaveGame(saves.curPlaySaveSlotIndex, false);
}

}  // namespace

void WireSaves() {
  // Static because the save engine gets only its address and uses it long after this function has
  // returned.
  static SaveGameplay gameplay;
  SaveManager::Instance().SetGameplay(&gameplay);
  GameTurnManager::Instance().host().saveCurrentSlot = SaveCurrentSlot;
}

}  // namespace qelmara
