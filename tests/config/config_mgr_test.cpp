/*
 * Loads the configuration through ConfigMgr, from the real files and from a fake source whose
 * answers the test controls, then looks at the tables and the captured log. The fake keeps every
 * request it hands out, so a test can count them or finish one later.
 */
#include "config/config_mgr.h"

#include <gmock/gmock.h>

#include "base/paths.h"
#include "base/routines/frame_clock.h"
#include "config/tables.h"
#include "config/tables/tb_credits_main.h"
#include "support/recorders/log_capture.h"

namespace qelmara {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// Every table is empty but the credits, which have one row, the tuned constants, which are the game's own, and the
// last, whose bytes the test gives.
struct FakeSource : IConfigSource {
  std::shared_ptr<const ConfigRequest> Request(const std::string& address) override {
    // The error text is set even on requests that carry bytes; it reaches the log only when the
    // bytes are missing.
    auto request = std::make_shared<ConfigRequest>(ConfigRequest{answersAtOnce, "\x00"s, "gone"});
    if (address.ends_with("general_tbcreditsmain.bytes")) request->bytes = "\x01\x01\x01x";
    if (address.ends_with("tuning_tbtuning.bytes")) request->bytes = ReadFile(AssetPath(address));
    if (address.ends_with("trade_tbtradegoods.bytes")) request->bytes = lastFile;
    // The list and the manager share the request, so a change made by the test is seen by the
    // routine that waits for it.
    return requests.emplace_back(request);
  }

  bool answersAtOnce = true;
  std::optional<std::string> lastFile = "\x00"s;
  std::vector<std::shared_ptr<ConfigRequest>> requests;
};

TEST(ConfigMgrTest, LoadsTheRealTablesOnceWithoutWaitingForAFrame) {
  StartRoutine(ConfigMgr::InitializeAsync(std::make_shared<FileConfigSource>()));
  EXPECT_EQ(Tables::configFiles().size(), 141u);
  EXPECT_FALSE(Table<cfg::TbCreditsMain>().DataList().empty());

  const LogCapture log;
  // A second load, even from a new source object, logs nothing because the tables are already
  // there.
  StartRoutine(ConfigMgr::InitializeAsync(std::make_shared<FileConfigSource>()));
  EXPECT_TRUE(log.infos.empty());
}

TEST(ConfigMgrTest, AsksForOneFileAtATime) {
  const auto source = std::make_shared<FakeSource>();
  source->answersAtOnce = false;
  StartRoutine(ConfigMgr::InitializeAsync(source));
  FrameClock::Step();
  // While the first answer is held back, no second file is asked for, even after a frame.
  ASSERT_EQ(source->requests.size(), 1u);

  // Finishes the waiting request and has all later ones answered at once, so the single step below
  // gets through to the last file.
  source->requests.front()->isDone = source->answersAtOnce = true;
  FrameClock::Step();
  EXPECT_EQ(Table<cfg::TbCreditsMain>().DataList().size(), 1u);
}

TEST(ConfigMgrTest, AShortDuplicateOrMissingFileIsNamedAndFillsNoTable) {
  const std::string row = "\x01\x00\x00\x00\x00\x00\x00"s;
  // The leading byte announces two rows: the first file holds only one, the second holds the same
  // row twice, and the third has no bytes at all.
  const std::optional<std::string> files[] = {"\x02" + row, "\x02" + row + row, std::nullopt};
  const LogCapture log;
  for (const auto& file : files) {
    const auto source = std::make_shared<FakeSource>();
    source->lastFile = file;
    // A failed load does not count as loaded, so each round of the loop really loads again.
    StartRoutine(ConfigMgr::InitializeAsync(source));
    // The credits were readable, but one bad file keeps every table from being filled, so this one
    // is empty too.
    EXPECT_TRUE(Table<cfg::TbCreditsMain>().DataList().empty());
  }
  EXPECT_THAT(log.errors,
              testing::ElementsAre(HasSubstr("trade_tbtradegoods.bytes: The file ends too early"),
                                   HasSubstr("trade_tbtradegoods.bytes: Duplicate key"),
                                   "[ConfigMgr] Failed to load config from AA: trade_tbtradegoods, Error: gone",
                                   "[ConfigMgr] Config not found in cache: trade_tbtradegoods",
                                   HasSubstr("trade_tbtradegoods.bytes: The file is missing")));
}

}  // namespace
}  // namespace qelmara
