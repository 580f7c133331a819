#pragma once

#include <string>

namespace qelmara {

// A school.
class BuildSchool {
 public:
  std::string schoolName() const;
};

}  // namespace qelmara
