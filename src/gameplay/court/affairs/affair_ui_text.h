#pragma once

#include <string>

namespace qelmara {

class GameEventInstance;

// The words of the affair rows.
class AffairUIText {
 public:
  // The title of the affair's opening, or else its graph's name; empty for an unknown graph.
  static std::string FormatTitle(int graphId);
  static std::string FormatBrief(int graphId);
  // Years left to finish an accepted affair, or to accept one that is offered.
  static std::string FormatCountdown(const GameEventInstance* instance, bool accepted);
};

}  // namespace qelmara
