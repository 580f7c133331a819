#include "app/rules/save_wiring.h"

#include <gtest/gtest.h>

#include "core/turn/game_turn_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "persistence/save_manager.h"
#include "persistence/save_utils.h"
#include "support/files/memory_file_system.h"
#include "support/recorders/log_capture.h"
#include "support/worlds/sample_save.h"

namespace qelmara {
namespace {

TEST(SaveWiringTest, TheYearlySaveBorrowsThePeopleAndAlwaysGivesThemBack) {
  MemoryFileSystem files;
  const ScopedFileSystem injected(files);
  SaveManager& saves = SaveManager::Instance();
  RoleManager& roles = RoleManager::Instance();
  WireSaves();
  saves.Init({&roles});
  msg::GameMainData root = SampleSave(3);
  root.mutable_role_module()->mutable_role_list(1)->clear_assignment();  // Those at home rest are copied.
  saves.CommitRestoredSlot(2, root, msg::SaveSlot());
  ASSERT_TRUE(saves.LoadGame(2));
  saves.curPlaySaveSlotIndex = 2;

  roles.GetRole(2)->MainInfo().mutable_identity()->set_name("念慈");
  GameTurnManager::Instance().NextTurn();
  const auto stored = SaveUtils::LoadSave<msg::GameMainData>("SAVE_2");
  // The third is dead, and kept with the dead.
  ASSERT_EQ(stored->role_module().role_list_size(), 2);
  EXPECT_EQ(stored->role_module().sealed_dead_list_size(), 1);
  EXPECT_EQ(stored->game_turn_module().turn_index(), 8);
  EXPECT_EQ(stored->role_module().role_list(1).identity().name(), "念慈");

  const LogCapture log;
  files.capacity = 0;
  EXPECT_FALSE(saves.SaveGame(2, false));
  // Loading drops the old root, which would free any record it still held.
  ASSERT_TRUE(saves.LoadGame(2));
  EXPECT_EQ(roles.GetRole(2)->name(), "念慈");
}

}  // namespace
}  // namespace qelmara
