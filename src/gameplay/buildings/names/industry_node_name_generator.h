#pragma once

#include <span>
#include <string>

namespace qelmara {

// Draws prefix names for industry nodes from those that are not taken.
class IndustryNodeNameGenerator {
 public:
  // Does not mark the name as taken. A spent pool gives one fallback name, every time.
  static std::string GenerateUniqueNodeName();
  static void AddExistingNames(const std::string& name);
  static void RemoveExistingNames(const std::string& name);
  static void ForceLoadExistingNames(std::span<const std::string> names);
};

}  // namespace qelmara
