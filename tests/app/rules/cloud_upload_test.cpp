/*
 * Runs saves and logins against a local platform whose link can go offline or hold its answers,
 * and checks what is left on the device and in the account's archives. A save leaves a job and a
 * snapshot file under the account that was logged in, and a finished upload removes both. Nothing
 * advances by itself: the tests step the frame clock, either a fixed number of frames or until a
 * condition holds.
 */
#include <gtest/gtest.h>

#include "app/rules/local_platform.h"
#include "app/rules/save_wiring.h"
#include "base/routines/frame_clock.h"
#include "gameplay/roles/role_manager.h"
#include "persistence/cloud/cloud_upload_queue.h"
#include "persistence/cloud/tap_tap_cloud_save_service.h"
#include "persistence/save_manager.h"
#include "platform/tap_tap_engine.h"
#include "support/compliance_limit.h"
#include "support/worlds/sample_save.h"

namespace qelmara {
namespace {

constexpr int kSlot = 2;

// A loaded slot, saved while the stand-in for the platform misbehaves.
class CloudUploadTest : public testing::Test {
 protected:
  // The slot is committed before it is loaded, and the login comes last, so each test starts with
  // a loaded game and an account for its uploads to belong to.
  void SetUp() override {
    WireSaves();
    LocalPlatform::Instance().PlugIn();
    SaveManager& saves = SaveManager::Instance();
    saves.Init({&RoleManager::Instance()});
    saves.CommitRestoredSlot(kSlot, SampleSave(3), msg::SaveSlot());
    ASSERT_TRUE(saves.LoadGame(kSlot));
    LogIn("甲");
  }

  // Checks before each step, so a condition that already holds costs no frame. After 600 frames it
  // records a failure, but the assertion leaves only this helper: the calling test runs on.
  static void StepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 600 && !done(); ++frame) FrameClock::Step();
    ASSERT_TRUE(done());
  }
  static void Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) FrameClock::Step();
  }

  static void LogIn(const std::string& account) {
    LocalPlatform::Instance().account.nextLoginId = account;
    TapTapEngine::Instance().StartLogin();
    StepUntil([] { return TapTapEngine::Instance().isLoggedIn(); });
  }
  static bool IsIdle() { return !TapTapCloudSaveService::Instance().IsBusy(); }

  // Counts by file name in the folder that holds the job's manifest. An account with no folder yet
  // counts as 0, because iterating over a missing directory would throw.
  static int Snapshots(const std::string& account) {
    const auto folder = CloudUploadQueue::Manifest(account, kSlot).parent_path();
    if (!std::filesystem::exists(folder)) return 0;
    return static_cast<int>(std::ranges::count_if(std::filesystem::directory_iterator(folder), [](const auto& file) {
      return file.path().filename().string().starts_with("snapshot-");
    }));
  }
  static nlohmann::ordered_json Archives(const std::string& account) {
    return LocalLink::ReadRecord("archives/" + account);
  }

  LocalLink& link = LocalPlatform::Instance().link;
};

TEST_F(CloudUploadTest, TwentySavesOfflineLeaveOneSnapshotWhichUploadsAtTheNextLogin) {
  link.isOffline = true;
  for (int save = 0; save < 20; ++save) {
    ASSERT_TRUE(SaveManager::Instance().SaveGame(kSlot, false));
    Step(3);
  }
  StepUntil(IsIdle);
  // Each save replaced the snapshot of the one before, so twenty failed uploads don't pile up
  // files.
  EXPECT_EQ(Snapshots("甲"), 1);
  const auto job = CloudUploadQueue::Read("甲", kSlot);
  ASSERT_TRUE(job.has_value());
  EXPECT_TRUE(job->LastError.has_value());

  // The job waits on the device, through a restart, for the account to come back.
  link.isOffline = false;
  TapTapCloudSaveService::Instance().Shutdown();
  ReachComplianceLimit(1000);  // The player leaves the account.
  Step(2);
  ASSERT_FALSE(TapTapEngine::Instance().isLoggedIn());
  TapTapCloudSaveService::Instance().Initialize();
  LogIn("甲");
  // Being idle isn't enough: the service was idle offline too, with the job still waiting. Only
  // the job's removal shows that the upload went through.
  StepUntil([] { return IsIdle() && !CloudUploadQueue::Read("甲", kSlot); });
  EXPECT_EQ(Snapshots("甲"), 0);
  ASSERT_EQ(Archives("甲").size(), 1u);
  EXPECT_EQ(Archives("甲")[0]["name"], "SAVE_2");
}

TEST_F(CloudUploadTest, ASaveDuringAnUploadSparesTheSnapshotBeingUploaded) {
  link.holdsAnswers = true;
  ASSERT_TRUE(SaveManager::Instance().SaveGame(kSlot, false));
  Step(3);  // The upload has asked for the list of archives.
  ASSERT_FALSE(IsIdle());
  ASSERT_TRUE(SaveManager::Instance().SaveGame(kSlot, false));
  // One is the snapshot being uploaded, the other holds the newer save.
  EXPECT_EQ(Snapshots("甲"), 2);

  link.holdsAnswers = false;
  StepUntil([] { return IsIdle() && !CloudUploadQueue::Read("甲", kSlot); });
  EXPECT_EQ(Snapshots("甲"), 0);
  // Both saves went to the same slot, so they end as one archive and not two.
  EXPECT_EQ(Archives("甲").size(), 1u);
}

TEST_F(CloudUploadTest, AnAccountThatCompliancePutOnHoldBacksNothingUp) {
  ReachComplianceLimit(1050);  // Its play time is used up.
  Step(3);
  ASSERT_TRUE(SaveManager::Instance().SaveGame(kSlot, false));
  // Gives an upload ample time to start, since the checks below expect that nothing happened.
  Step(30);
  EXPECT_FALSE(CloudUploadQueue::Read("甲", kSlot).has_value());
  EXPECT_EQ(Snapshots("甲"), 0);
  EXPECT_TRUE(Archives("甲").is_null());
}

TEST_F(CloudUploadTest, AnAnswerThatArrivesAfterAnAccountSwitchChangesNothing) {
  link.holdsAnswers = true;
  // The player switches accounts; the answer to that comes before the upload's, which was asked after it.
  ReachComplianceLimit(1001);
  ASSERT_TRUE(SaveManager::Instance().SaveGame(kSlot, false));
  Step(3);  // The upload has asked for the list of archives.
  // The answer that ends this login is still held, so the upload was asked for under the first
  // account.
  ASSERT_TRUE(TapTapEngine::Instance().isLoggedIn());
  link.holdsAnswers = false;
  Step(1);
  ASSERT_FALSE(TapTapEngine::Instance().isLoggedIn());
  LocalPlatform::Instance().account.nextLoginId = "乙";
  TapTapEngine::Instance().StartLogin();
  StepUntil([] { return TapTapEngine::Instance().isLoggedIn() && IsIdle(); });
  Step(10);

  const auto job = CloudUploadQueue::Read("甲", kSlot);
  ASSERT_TRUE(job.has_value()) << "the first account's job waits for it";
  // The late answer isn't counted as a failed upload either: the job stays as it was.
  EXPECT_FALSE(job->LastError.has_value());
  EXPECT_TRUE(Archives("甲").is_null());
  EXPECT_TRUE(Archives("乙").is_null());
  EXPECT_FALSE(CloudUploadQueue::Read("乙", kSlot).has_value());
}

}  // namespace
}  // namespace qelmara
