/*
 * Puts numbers and rank titles into the rich-text lines of the court screens. It keeps no state,
 * and takes rank titles from CourtManager, including its fallback for untitled ranks.
 */
#include "gameplay/court/court_ui_helper.h"

#include <fmt/format.h>
#include "core/text/emoji_helper.h"
#include "gameplay/court/court_manager.h"

namespace qelmara {

namespace {

constexpr int kInfluenceItemId = 4;

// Any type other than Civil, None included, reads as 武官.
const char* KindName(OfficialType type) { return type == OfficialType::Civil ? "文官" : "武官"; }

}  // namespace

std::string CourtUIHelper::FormatYearlyInfluenceTotalText(int total) {
  return fmt::format("每年获得威望：<color={0}>{1}", YearlyInfluenceColor, total);
}

std::string CourtUIHelper::FormatPromotionOfficialTitleText(int rank, OfficialType type) {
  return CourtManager::GetRankTitleByRank(rank) + " ・ " + KindName(type);
}

std::string CourtUIHelper::FormatAutoProgressText(int yearlyProgress) {
  return fmt::format("每年进度 <color={0}><size=32>+{1}", AutoProgressColor, yearlyProgress);
}

}  // namespace qelmara
