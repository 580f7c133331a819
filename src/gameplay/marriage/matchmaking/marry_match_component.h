#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "gameplay/marriage/matchmaking/marry_match_info.h"
#include "messages/marry.h"

namespace qelmara {

// Draws the matchmaker's candidates, and counts towards the guaranteed high-quality one.
class MarryMatchComponent {
 public:
  static constexpr int PER_BATCH_MAX_QUANTITY = 3;
  static constexpr int GUARANTEE_COUNT = 30;
  // Rows of TbMatchmakingTemplate.
  static constexpr int HIGH_QUALITY = 4;
  static constexpr int LOW_QUALITY = 1;

  // Both are for the person of the manager's matchmaking. `firstName` is the surname; empty for any.
  std::vector<MarryMatchInfoPtr> GenerateMatchList(bool isMale, bool isNobility, const std::string& firstName,
                                                   bool isNotCounted);

  // In lists, the guaranteed one included.
  int GetRemainingCountToGuarantee() const;

  const msg::MatchMarryInfo& matchMarryInfo() const { return matchMarryInfo_; }
  void ForceUpdate(const msg::MatchMarryInfo& info) { matchMarryInfo_ = info; }

 private:
  int currentMatchCount() const { return matchMarryInfo_.match_times(); }
  // Template 0 is drawn by weight. Null when there is no such template.
  MarryMatchInfoPtr GenerateSingleMatch(bool isMale, bool isNobility, const std::string& firstName,
                                        int specifiedTemplateId);
  // One of the descriptions not `taken`, while any is left.
  static std::string SelectRandomDescription(bool isMale, bool isNobility, const std::vector<std::string>& taken = {});
  void ResetMatchCount() { matchMarryInfo_.set_match_times(0); }
  int CountCandidateAndChooseTemplate();

  msg::MatchMarryInfo matchMarryInfo_;
  bool isGenerateHighQuality_ = false;
  // The descriptions of the last list drawn, which the next one does not repeat.
  std::vector<std::string> lastListTold_;
  // The descriptions of the last lists drawn, about a year's matches of a great house, kept from the next while the
  // words last.
  static constexpr std::size_t kRecentToldKept = 24;
  std::vector<std::string> recentTold_;
};

}  // namespace qelmara
