#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics/log.h"

namespace qelmara {

// Records the log while it lives. Errors logged meanwhile are expected ones; any other error fails the test.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  static bool isAnyActive();

  // Whether a line of any level contains the text.
  bool Has(std::string_view text) const;

  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  Subscription subscription_;
};

}  // namespace qelmara
