/*
 * Keeps named numbers inside a flag, each marked with its kind. Reads never add a key, while
 * writes create it when missing.
 */
#include "gameplay/roles/flags/role_flag_values.h"

#include "messages/entries.h"
#include "messages/role.h"

namespace qelmara {
namespace {

// A value of no kind when there is none under the key.
const msg::RoleFlagValue& ValueOf(const msg::RoleFlagEntry* flag, std::string_view key) {
  const auto* entry = flag != nullptr ? FindEntry(flag->values(), key) : nullptr;
  // The shared default instance is returned by reference, so callers need no null check and find
  // no kind set.
  return entry != nullptr ? entry->value() : msg::RoleFlagValue::default_instance();
}

msg::RoleFlagValue& EnsureValue(msg::RoleFlagEntry& flag, std::string_view key) {
  return *EnsureEntry(*flag.mutable_values(), key).mutable_value();
}

}  // namespace

std::int32_t RoleFlagValueExtensions::GetI32(const msg::RoleFlagEntry* flag, std::string_view key,
                                             std::int32_t fallback) {
  const auto& value = ValueOf(flag, key);
  // The kind is tested rather than the number, so a stored 0 is returned as 0 and not replaced by
  // the fallback.
  return value.has_i32() ? value.i32() : fallback;
}

std::int64_t RoleFlagValueExtensions::GetI64(const msg::RoleFlagEntry* flag, std::string_view key,
                                             std::int64_t fallback) {
  const auto& value = ValueOf(flag, key);
  return value.has_i64() ? value.i64() : fallback;
}

void RoleFlagValueExtensions::Set(msg::RoleFlagEntry& flag, std::string_view key, std::int32_t value) {
  // Writing under an existing key reuses its entry.
  EnsureValue(flag, key).set_i32(value);
}

void RoleFlagValueExtensions::Set(msg::RoleFlagEntry& flag, std::string_view key, std::int64_t value) {
  EnsureValue(flag, key).set_i64(value);
}

}  // namespace qelmara
