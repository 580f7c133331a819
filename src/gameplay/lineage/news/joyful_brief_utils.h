#pragma once

#include <string>
#include <vector>

#include "config/enums/joyful_brief_type.h"
#include "messages/fwd.h"

namespace qelmara {

namespace cfg {
struct JoyfulBrief;
}

// Puts the lines of the news brief into words.
class JoyfulBriefUtils {
 public:
  // The variants of a neighbour's theft.
  static constexpr int TheftFailed = 0;
  static constexpr int TheftSucceeded = 1;
  static constexpr int TheftTookBuilding = 2;

  // A count line's payload: the count, then after a "|" whatever the line keeps of each counted one.
  struct CountPayload {
    int count = 0;
    std::string tail;
  };
  static CountPayload SplitCountPayload(const std::string& extra);

  // Rich text. Whatever cannot be found reads as nothing.
  static std::string FormatEntry(const msg::JoyfulBriefEntry& entry);
  // The lines as the brief screen shows them, in order. A great house has dozens warned in a year, each with an entry
  // of his own; those after the year's first warning read as one line that counts them and names the pills most of them
  // may take, each member named with his own only where they are not those.
  static std::vector<std::string> FormatList(const std::vector<msg::JoyfulBriefEntry>& entries);
  // Variant 0 stands in for a variant without a row.
  static const cfg::JoyfulBrief* GetBodyConfig(cfg::JoyfulBriefType type, int variant);
};

}  // namespace qelmara
