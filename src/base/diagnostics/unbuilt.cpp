/*
 * Remembers the reported texts in a static set for the life of the process, so repeats log
 * nothing.
 */
#include "base/diagnostics/unbuilt.h"

#include <set>
#include <string>

#include "base/diagnostics/log.h"

namespace qelmara {

void Unbuilt(std::string_view what) {
  static std::set<std::string, std::less<>> reported;
  if (reported.contains(what)) return;
  reported.emplace(what);
  LogInfo("[Unbuilt] {}", what);
}

}  // namespace qelmara
