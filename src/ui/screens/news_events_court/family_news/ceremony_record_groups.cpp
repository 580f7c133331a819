/*
 * Splits a growing list of records into groups of perGroup_, which must be above 0, and keeps a
 * dropdown in step with the chosen one.
 */
#include "ui/screens/news_events_court/family_news/ceremony_record_groups.h"

#include <algorithm>

#include "base/text.h"
#include "engine/widgets/dropdown.h"

namespace qelmara {

void CeremonyRecordGroups::SelectLatest(int recordCount) {
  // With 5 to a group, 11 records give (11 - 1) / 5 = 2, the third group, while 10 still give 1.
  currentGroup_ = recordCount > 0 ? (recordCount - 1) / perGroup_ : 0;
  lastDropdownGroupCount_ = -1;
}

void CeremonyRecordGroups::MarkAllPlayed(int recordCount) {
  for (int i = 0; i < recordCount; ++i) played_.insert(i);
}

std::vector<int> CeremonyRecordGroups::Refresh(engine::Dropdown& dropdown, int recordCount) {
  // Rounds up: 11 records at 5 to a group make 15 / 5 = 3 groups.
  const int groupCount = (recordCount + perGroup_ - 1) / perGroup_;
  dropdown.SetActive(groupCount > 0);
  if (groupCount == 0) return {};
  currentGroup_ = std::clamp(currentGroup_, 0, groupCount - 1);
  if (groupCount != lastDropdownGroupCount_) {
    std::vector<std::string> options;
    for (int i = 1; i <= groupCount; ++i) options.push_back(FormatText(optionFormat_, i));
    dropdown.SetOptions(options);
    lastDropdownGroupCount_ = groupCount;
  }
  // Set silently, so a refresh is not taken for the player's choice.
  dropdown.SetValueWithoutNotify(currentGroup_);

  std::vector<int> shown;
  for (int place = 0; place < perGroup_; ++place) {
    const int recordIndex = currentGroup_ * perGroup_ + place;
    if (recordIndex >= recordCount) break;
    shown.push_back(recordIndex);
  }
  return shown;
}

}  // namespace qelmara
