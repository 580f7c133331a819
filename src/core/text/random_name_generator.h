#pragma once

#include <string>
#include <vector>

namespace qelmara {

// Western names written in Chinese characters, drawn from the world's stream.
class RandomNameGenerator {
 private:
  static std::string GenerateRandomName();
  static std::string GenerateRandomName(bool isMale);
  static std::string GenerateRandomFirstName(bool isMale);
  static std::string GenerateRandomLastName();
};

}  // namespace qelmara
