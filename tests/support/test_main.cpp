#include <gmock/gmock.h>

#include "base/log.h"
#include "core/event_manager.h"
#include "support/log_capture.h"
#include "support/temporary_data_dir.h"
#include "support/test_tables.h"

// ctest runs each test in a process of its own, so singletons and the data folder start fresh.
int main(int argc, char** argv) {
  using namespace qelmara;
  // Before any test is registered, since a table of cases may read a constant.
  LoadTuning();
  testing::InitGoogleMock(&argc, argv);
  const TemporaryDataDir dataDir;
  SetPrintedLogLevel(LogLevel::Warning);
  EventManager::Instance().Init();
  const Subscription failOnError = ListenToLog([](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error && !LogCapture::isAnyActive()) ADD_FAILURE() << "Unexpected error log: " << line;
  });
  return RUN_ALL_TESTS();
}
