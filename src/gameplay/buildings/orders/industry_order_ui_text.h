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
  // `influenceCap` is what the family's prestige cap says (empty below it): a court's prestige that would land
  // nowhere is not offered as a gain.
  static std::string FormatRequirementLine(const msg::IndustryOrderActive* order, const cfg::IndustryOrder* row,
                                           const std::string& influenceCap = {});
  static std::string FormatRemainTurns(int years);
  static std::string BuildCompleteConfirm(const msg::IndustryOrderActive* order, const cfg::IndustryOrder* row,
                                          const std::string& influenceCap = {});
  // `influenceCap` is what the cap said before the order paid, so that a gain that fills it still reads as one.
  static std::string BuildCompleteRewardTips(const cfg::IndustryOrder* row, const std::string& influenceCap = {});

 private:
  static std::string FormatRewardBrief(const cfg::IndustryOrder* row);
  // The reward as it would land: at the cap a court's prestige gives way to the words of the cap.
  static std::string FormatRewardAt(const cfg::IndustryOrder* row, const std::string& influenceCap);
  static std::string FormatRequirements(const OrderedMap<int, int>& items);
};

}  // namespace qelmara
