#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "messages/fwd.h"

namespace qelmara {

// The names under which flags carry values.
struct RoleFlagKeys {
  static constexpr std::string_view PartnerRoleId = "partnerRoleId";            // int64
  static constexpr std::string_view SeedId = "seedId";                          // int32
  static constexpr std::string_view NominalFatherId = "nominalFatherId";        // int64
  static constexpr std::string_view BiologicalFatherId = "biologicalFatherId";  // int64
  static constexpr std::string_view BiologicalMotherId = "biologicalMotherId";  // int64
};

// Reads and writes a flag's named values. A read gives the fallback for a null flag, a missing key, or a value of
// another kind: an int32 is not found as an int64.
class RoleFlagValueExtensions {
 public:
  static std::int32_t GetI32(const msg::RoleFlagEntry* flag, std::string_view key, std::int32_t fallback = 0);
  static std::int64_t GetI64(const msg::RoleFlagEntry* flag, std::string_view key, std::int64_t fallback = 0);

  static void Set(msg::RoleFlagEntry& flag, std::string_view key, std::int32_t value);
  static void Set(msg::RoleFlagEntry& flag, std::string_view key, std::int64_t value);
};

}  // namespace qelmara
