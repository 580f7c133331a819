#pragma once

#include <string>
#include "base/ordered.h"
#include "messages/fwd.h"

namespace qelmara {

namespace cfg {
struct IndustryOrder;
}

// The words of the industry orders. Each is empty for a missing order or row.
class IndustryOrderUIText {
 public:
  static std::string FormatIssuerName(const msg::IndustryOrderActive* order, const cfg::IndustryOrder* row);
  static std::string FormatRequirementLine(const msg::IndustryOrderActive* order, const cfg::IndustryOrder* row);
  static std::string FormatRemainTurns(int years);
  static std::string BuildCompleteConfirm(const msg::IndustryOrderActive* order, const cfg::IndustryOrder* row);
  // `influenceCap` is what the family's prestige cap said before the order paid: a court's prestige that lands
  // nowhere is not told as gained.
  static std::string BuildCompleteRewardTips(const cfg::IndustryOrder* row, const std::string& influenceCap = {});

 private:
  static std::string FormatRewardBrief(const cfg::IndustryOrder* row);
  static std::string FormatRequirements(const OrderedMap<int, int>& items);
};

}  // namespace qelmara
