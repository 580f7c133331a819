#include <gmock/gmock.h>

#include <memory>
#include <optional>

#include "base/diagnostics/log.h"
#include "support/files/temporary_data_dir.h"
#include "support/fresh_game.h"
#include "support/recorders/log_capture.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

// Every test starts from a fresh game and an empty data folder, whether it runs alone or with the rest of its program
// in any order.
class FreshGameForEachTest : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    StartFreshGame();
    dataDir_.emplace();
  }
  void OnTestEnd(const testing::TestInfo&) override { dataDir_.reset(); }

 private:
  std::optional<TemporaryDataDir> dataDir_;
};

}  // namespace
}  // namespace qelmara

int main(int argc, char** argv) {
  using namespace qelmara;
  // Before any test is registered, since a table of cases may read a constant.
  LoadTuning();
  testing::InitGoogleMock(&argc, argv);
  SetPrintedLogLevel(LogLevel::Warning);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshGameForEachTest);
  const Subscription failOnError = ListenToLog([](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error && !LogCapture::isAnyActive()) ADD_FAILURE() << "Unexpected error log: " << line;
  });
  return RUN_ALL_TESTS();
}
