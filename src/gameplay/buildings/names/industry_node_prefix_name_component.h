#pragma once

#include <string>
#include <vector>
#include "messages/fwd.h"

namespace qelmara {

// The prefix names that industry nodes bear, as they are saved. A name may stand in it twice.
class IndustryNodePrefixNameComponent {
 public:
  const std::vector<std::string>& usePrefixNames() const { return usePrefixNames_; }
  void AddPrefix(const std::string& name) { usePrefixNames_.push_back(name); }
  void RemovePrefix(const std::string& name);
  // Also tells the generator which names are taken.
  void ForceUpdate(const msg::IndustryNodePrefixNameInfo& saved);

 private:
  std::vector<std::string> usePrefixNames_;
};

}  // namespace qelmara
