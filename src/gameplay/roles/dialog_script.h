#pragma once

#include <string>

#include "core/notify/notify_params.h"

namespace qelmara {

// The words and speakers of the scripted conversations.
class DialogScript {
 public:
  // A segment that can be shown has a row with some content.
  static bool CheckValid(const std::string& id);
  // The segments offered as choices after this one; none when it simply goes on.
  static std::vector<std::string> GetChoices(const std::string& id);
  static DialogSpeaker GetSpeaker(const std::string& id, const DialogSpeakerMap& customSpeakerMap);
  static std::string GetContent(const std::string& id, const std::map<std::string, std::string>& contentOverride);

  // Named by nameOverride, else by the record's own full name, else by its family's surname and its given name.
  static DialogSpeaker FromRoleInfo(const msg::RoleInfo& info, std::string nameOverride = {});

 private:
  static std::string ApplyContentTokens(std::string text);
};

}  // namespace qelmara
