/*
 * Sorts each logged line by level into one of three lists, and counts the captures alive.
 */
#include "support/recorders/log_capture.h"

#include <algorithm>

#include "base/text.h"

namespace qelmara {
namespace {

// A count and not a flag, since captures can overlap: when one of two ends, isAnyActive still
// gives true.
int activeCaptures = 0;

}  // namespace

LogCapture::LogCapture()
    : subscription_(ListenToLog([this](LogLevel level, std::string_view line) {
        (level == LogLevel::Error ? errors : level == LogLevel::Warning ? warnings : infos).emplace_back(line);
      })) {
  ++activeCaptures;
}

LogCapture::~LogCapture() { --activeCaptures; }

bool LogCapture::isAnyActive() { return activeCaptures > 0; }

bool LogCapture::Has(std::string_view text) const {
  const auto matches = [&](const std::string& line) { return ContainsText(line, text); };
  return std::ranges::any_of(errors, matches) || std::ranges::any_of(warnings, matches) ||
         std::ranges::any_of(infos, matches);
}

}  // namespace qelmara
