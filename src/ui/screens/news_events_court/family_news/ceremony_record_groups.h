#pragma once

#include <set>
#include <string>
#include <vector>

namespace qelmara {

namespace engine {
class Dropdown;
}

// The records that ceremonies leave (blessing boards, tombstones), shown a fixed number at a time: a dropdown picks
// the group, and a record's item plays its appearance once, when it is new.
class CeremonyRecordGroups {
 public:
  // `optionFormat` names a group from its number, counting from 1.
  CeremonyRecordGroups(int perGroup, std::string optionFormat)
      : perGroup_(perGroup), optionFormat_(std::move(optionFormat)) {}

  void SetGroup(int group) { currentGroup_ = group; }
  // Shows the group of the newest record, and rebuilds the dropdown's options.
  void SelectLatest(int recordCount);
  // The records that exist now do not play their appearance.
  void MarkAllPlayed(int recordCount);
  void ForgetPlayed(int recordIndex) { played_.erase(recordIndex); }

  // Hides the dropdown without records; otherwise clamps the group and brings the dropdown up to date. Gives the
  // indices of the records of the shown group.
  std::vector<int> Refresh(engine::Dropdown& dropdown, int recordCount);
  // True the first time it is asked of a record that was not marked played.
  bool TakeFirstShow(int recordIndex) { return played_.insert(recordIndex).second; }

 private:
  int perGroup_;
  std::string optionFormat_;
  int currentGroup_ = 0;
  int lastDropdownGroupCount_ = -1;  // -1 rebuilds the options.
  std::set<int> played_;
};

}  // namespace qelmara
