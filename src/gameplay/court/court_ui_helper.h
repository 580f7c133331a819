/*
 * Declares stateless text builders for the court screens, together with the colours they use.
 */
#pragma once

#include <string>

namespace qelmara {

// A scoped enum is int-based by default, so this declaration suffices for passing it by value.
enum class OfficialType;

// The words of the court screens.
class CourtUIHelper {
 public:
  static constexpr const char* YearlyInfluenceColor = "#A65944";
  static constexpr const char* AutoProgressColor = "#71A28F";

  static std::string FormatYearlyInfluenceTotalText(int total);
  static std::string FormatPromotionOfficialTitleText(int rank, OfficialType type);
  static std::string FormatAutoProgressText(int yearlyProgress);
};

}  // namespace qelmara
