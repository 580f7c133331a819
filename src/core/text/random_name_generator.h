#pragma once

#include <string>
#include <vector>

namespace qelmara {

// Western names written in Chinese characters, drawn from the world's stream.
class RandomNameGenerator {
 public:
  static std::string GenerateRandomMaleName() { return GenerateRandomName(true); }
  static std::string GenerateRandomFemaleName() { return GenerateRandomName(false); }
  static std::string GenerateRandomName();
  static std::string GenerateRandomName(bool isMale);
  static std::string GenerateRandomFirstName(bool isMale);
  static std::string GenerateRandomLastName();
  static std::vector<std::string> GenerateRandomNames(int count, bool allowDuplicates);
};

}  // namespace qelmara
