#pragma once

#include <memory>
#include <string>

#include "messages/role.h"

namespace qelmara {

// A partner on offer: somebody whom a matchmaker made up, or a copy of a registered person's record.
struct MarryMatchInfo {
  // Names the grade of the first hereditary trait; empty without one.
  std::string GetInheritTraitDesc() const;
  bool IsHighQuality() const;

  msg::RoleInfo roleInfo;
  std::string desc{};
  int successRate = 0;  // In percent.
};

// Shared, because the wedding screens hold the record after its list has been replaced.
using MarryMatchInfoPtr = std::shared_ptr<const MarryMatchInfo>;

}  // namespace qelmara
