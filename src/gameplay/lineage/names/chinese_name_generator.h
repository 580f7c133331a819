#pragma once

#include <set>
#include <string>
#include <string_view>

#include "config/enums/gender_type.h"

namespace qelmara {

// Given names that are not to be handed out again.
using ReservedNames = std::set<std::string>;

// Invents surnames and given names. The ForUi forms leave the world's stream alone, so that a screen may reroll freely.
class ChineseNameGenerator {
 public:
  static constexpr int MaxRetryCount = 15;
  static constexpr int MaxRetryCountAvoidingReserved = 48;

  static std::string GenerateSurname();
  static std::string GenerateSurnameForUi();

  static std::string GenerateGivenName(cfg::GenderType gender, const ReservedNames& reserved = {});
  static std::string GenerateGivenNameForUi(cfg::GenderType gender, const ReservedNames& reserved = {});
  // These also avoid the sounds of the surname, which may be empty.
  static std::string GenerateGivenName(std::string_view surname, cfg::GenderType gender,
                                       const ReservedNames& reserved = {});
  static std::string GenerateGivenNameForUi(std::string_view surname, cfg::GenderType gender,
                                            const ReservedNames& reserved = {});
  static std::string GenerateGivenNameWithGenerationChar(std::string_view surname, cfg::GenderType gender,
                                                         std::string_view generationChar,
                                                         const ReservedNames& reserved = {});
  static std::string GenerateGivenNameWithGenerationCharForUi(std::string_view surname, cfg::GenderType gender,
                                                              std::string_view generationChar,
                                                              const ReservedNames& reserved = {});

  // False when the given name is empty or echoes a sound of the surname.
  static bool IsNameValid(std::string_view surname, std::string_view givenName);
};

}  // namespace qelmara
