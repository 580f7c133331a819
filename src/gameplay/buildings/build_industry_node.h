#pragma once

#include <string>

namespace qelmara {

// The seat of one industry.
class BuildIndustryNode {
 public:
  std::string fullName() const;
};

}  // namespace qelmara
