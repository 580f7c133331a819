/*
 * Checks that start-up with one config table missing stops before the game starts, and names that
 * file both on screen and in the error log.
 */
#include "app/game_launch.h"
#include "support/recorders/log_capture.h"
#include "support/ui/screen_test.h"

namespace qelmara {
namespace {

using testing::HasSubstr;

// The real files, less one.
struct WithoutOneFile : IConfigSource {
  std::shared_ptr<const ConfigRequest> Request(const std::string& address) override {
    // Matched by the end of the address, so the folder does not matter. The failed request is
    // already done when returned, so the loader meets the error without waiting.
    if (!address.ends_with("/trade_tbtradegoods.bytes")) return files.Request(address);
    return std::make_shared<ConfigRequest>(ConfigRequest{.isDone = true, .error = "gone"});
  }
  FileConfigSource files;
};

class StartFailureTest : public ScreenTest {};

TEST_F(StartFailureTest, AMissingTableStopsStartUpAndNamesTheFileOnScreen) {
  const LogCapture log;
  GameLaunch::Instance().OnCreated(std::make_shared<WithoutOneFile>());
  WaitUntil([this] { return Sees("无法启动"); });

  EXPECT_TRUE(Sees("trade_tbtradegoods.bytes: The file is missing"));
  EXPECT_TRUE(Sees("退出"));
  EXPECT_FALSE(GameLaunch::Instance().gameStarted());
  EXPECT_THAT(log.errors, testing::Contains("[GameLaunch] trade_tbtradegoods.bytes: The file is missing"));
}

}  // namespace
}  // namespace qelmara
