/*
 * Checks that a save deleted from the device comes back unchanged from its cloud backup, and that
 * a backup altered in body or metadata leaves the local file as it was. The fixture logs in, saves
 * a world and waits for its upload before a test opens the slot screen. The tests then alter the
 * stored archive through LocalLink where they need to, work the screen by its buttons, and compare
 * the outcome with saved_ or with bytes read beforehand.
 */
#include <google/protobuf/util/message_differencer.h>

#include "app/rules/local_platform.h"
#include "base/paths.h"
#include "messages/save/main.h"
#include "persistence/cloud/cloud_upload_queue.h"
#include "persistence/cloud/tap_tap_cloud_save_service.h"
#include "persistence/save_manager.h"
#include "persistence/save_utils.h"
#include "platform/tap_tap_engine.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "ui/framework/widgets/button_pro.h"
#include "ui/screens/main/front_end/save_slot_ui.h"

namespace qelmara {
namespace {

constexpr int kSlot = 2;

// A game saved into slot 2 and backed up, and the slot screen as the main menu's load button opens it.
class CloudBackupTest : public ScreenTest {
 protected:
  void SetUp() override {
    Launch();
    TapTapEngine::Instance().StartLogin();
    WaitUntil([] { return TapTapEngine::Instance().isLoggedIn(); });
    StartNewWorld({.slot = kSlot});
    ASSERT_TRUE(SaveManager::Instance().SaveGame(kSlot, false));
    // The upload finishes some frames after the save. Without this wait a test could find no
    // archive behind index[0].
    WaitUntil([] { return !Queued() && !TapTapCloudSaveService::Instance().IsBusy(); });
    // Read back from disk, so that a restored file is compared with what was really written.
    saved_ = *SaveUtils::LoadSave<msg::GameMainData>("SAVE_2");
    // As on the main menu: no slot in play.
    SaveManager::Instance().curPlaySaveSlotIndex = 0;
  }

  // Needs a finished login, which SetUp waits for, since the account is dereferenced here.
  static std::string Account() { return TapTapEngine::Instance().account()->unionId; }
  static bool Queued() { return CloudUploadQueue::Read(Account(), kSlot).has_value(); }
  static std::string LocalBytes() { return ReadFile(SaveUtils::GetSaveFilePath("SAVE_2")).value_or(""); }

  // What the stand-in keeps of the account's archives.
  static nlohmann::ordered_json Index() { return LocalLink::ReadRecord("archives/" + Account()); }
  static void Rewrite(const nlohmann::ordered_json& index) { LocalLink::Write("archives/" + Account(), index.dump()); }

  void OpenSlots() {
    Open<SaveSlotUI>({.saveSlotState = SaveSlotState::Load, .allowLocalManagement = true});
    WaitUntil([this] { return !Sees("正在查询云端备份…"); });
  }

  msg::GameMainData saved_;
};

TEST_F(CloudBackupTest, ADeletedSlotComesBackFromTheCloudAsTheSameWorld) {
  OpenSlots();
  EXPECT_TRUE(Sees("云端已备份"));
  Tap(UIDefines::SaveSlotUI, "btnp删除本机", 0);
  TapText("删除本机");
  WaitUntil([this] { return Sees("存档二的本机存档已删除，云端不受影响"); });
  EXPECT_FALSE(SaveUtils::LoadSave<msg::GameMainData>("SAVE_2").has_value());

  WaitUntil([this] { return !Sees("正在查询云端备份…"); });
  // With the local save gone, the slot offers its restore through another button than the one
  // tapped while a local save exists.
  Tap(UIDefines::SaveSlotUI, "btnp从云端恢复2", 0);
  TapText("恢复到本机");
  WaitUntil([this] { return Sees("存档二已恢复到本机，可点击读取"); });
  const auto restored = SaveUtils::LoadSave<msg::GameMainData>("SAVE_2");
  ASSERT_TRUE(restored.has_value());
  EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*restored, saved_));
}

TEST_F(CloudBackupTest, ATamperedBodyRestoresNothingAndSaysWhy) {
  const nlohmann::ordered_json index = Index();
  ASSERT_EQ(index.size(), 1u);
  // Only the body is replaced and its index entry stays, so the restore is still offered and fails
  // after the confirmation.
  LocalLink::Write(index[0]["fileId"].get<std::string>(), "此非存档");
  const std::string before = LocalBytes();

  OpenSlots();
  Tap(UIDefines::SaveSlotUI, "btnp从云端恢复", 0);
  TapText("恢复到本机");
  WaitUntil([this] { return Sees("云端存档校验失败，本机存档未改变"); });
  EXPECT_EQ(LocalBytes(), before);
}

TEST_F(CloudBackupTest, TamperedMetadataRestoresNothingAndSaysWhy) {
  nlohmann::ordered_json index = Index();
  auto extra = nlohmann::ordered_json::parse(index[0]["extra"].get<std::string>());
  // The extra field is JSON kept as a string inside the index, so it is parsed, changed and dumped
  // back. The body stays untouched and the two no longer agree.
  extra["saveTime"] = extra["saveTime"].get<std::int64_t>() - 3600;
  index[0]["extra"] = extra.dump();
  Rewrite(index);
  const std::string before = LocalBytes();

  OpenSlots();
  EXPECT_TRUE(Sees("云端备份不可用：此备份暂时无法恢复：云端存档正文与槽位摘要不匹配"));
  // Unlike a bad body, this is caught before any tap: the button is there but cannot be pressed.
  EXPECT_FALSE(dynamic_cast<ButtonPro&>(Find(UIDefines::SaveSlotUI, "btnp从云端恢复", 0)).interactable());
  EXPECT_EQ(LocalBytes(), before);
}

}  // namespace
}  // namespace qelmara
