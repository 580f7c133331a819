/*
 * Reads and writes the typed, named values of one event. Each entry is a message that says which
 * of its members is set: the setters wrap their argument in such a message and store it under the
 * key, replacing what was there. The typed getters share one lookup that tests both the key and
 * the member, so a null map, an absent key and a value of another type all end in the caller's
 * fallback or in null. Nothing is converted between members, so a value has to be read with the
 * type it was written with.
 */
#include "gameplay/events/game_event_values.h"

namespace qelmara {
namespace {

using Case = msg::GameEventValue::VCase;

// After a key is set with std::int32_t 5, GetI32 yields 5 but GetI64 with fallback -1 yields -1,
// because the member held is kI32. The result points at the map's own entry, so use it before that
// entry is replaced or erased.
const msg::GameEventValue* Find(const GameEventValues* values, std::string_view key, Case member) {
  if (values == nullptr) return nullptr;
  const auto it = values->find(std::string(key));
  // The end test must come first, since the iterator of an absent key may not be dereferenced.
  if (it == values->end() || it->second.v_case() != member) return nullptr;
  return &it->second;
}

// A key has one type at a time, that of its last write; the former value goes even if it was of
// another member.
void Store(GameEventValues& values, std::string_view key, msg::GameEventValue value) {
  values[std::string(key)] = std::move(value);
}

}  // namespace

// The argument's static type alone picks the member, here and in Set, so a number meant for GetI64
// must be passed as std::int64_t.
msg::GameEventValue GameEventValueExtensions::Of(std::int32_t value) {
  msg::GameEventValue result;
  result.set_i32(value);
  return result;
}

msg::GameEventValue GameEventValueExtensions::Of(std::int64_t value) {
  msg::GameEventValue result;
  result.set_i64(value);
  return result;
}

msg::GameEventValue GameEventValueExtensions::Of(bool value) {
  msg::GameEventValue result;
  result.set_b(value);
  return result;
}

msg::GameEventValue GameEventValueExtensions::Of(std::string_view value) {
  msg::GameEventValue result;
  result.set_s(std::string(value));
  return result;
}

msg::GameEventValue GameEventValueExtensions::Of(const msg::ItemSimpleInfo& value) {
  msg::GameEventValue result;
  *result.mutable_item() = value;
  return result;
}

// A Cell of 3, 4, 2 is kept as 3 and 4 and reads back as 3, 4, 0.
msg::GameEventValue GameEventValueExtensions::Of(Cell value) {
  msg::GameEventValue result;
  result.mutable_vec2()->set_x(value.x);
  result.mutable_vec2()->set_y(value.y);
  return result;
}

msg::GameEventValue GameEventValueExtensions::Of(const msg::SixArtsReqList& value) {
  msg::GameEventValue result;
  *result.mutable_six_arts_reqs() = value;
  return result;
}

std::int32_t GameEventValueExtensions::GetI32(const GameEventValues* values, std::string_view key,
                                              std::int32_t fallback) {
  const msg::GameEventValue* value = Find(values, key, Case::kI32);
  return value != nullptr ? value->i32() : fallback;
}

std::int64_t GameEventValueExtensions::GetI64(const GameEventValues* values, std::string_view key,
                                              std::int64_t fallback) {
  const msg::GameEventValue* value = Find(values, key, Case::kI64);
  return value != nullptr ? value->i64() : fallback;
}

bool GameEventValueExtensions::GetBool(const GameEventValues* values, std::string_view key, bool fallback) {
  const msg::GameEventValue* value = Find(values, key, Case::kB);
  return value != nullptr ? value->b() : fallback;
}

// Returns a string of its own, so the result depends on neither the map entry nor the fallback's
// buffer.
std::string GameEventValueExtensions::GetStr(const GameEventValues* values, std::string_view key,
                                             std::string_view fallback) {
  const msg::GameEventValue* value = Find(values, key, Case::kS);
  return value != nullptr ? value->s() : std::string(fallback);
}

// Null covers both an absent key and a value of another type. Otherwise the pointer leads into the
// map's entry.
const msg::ItemSimpleInfo* GameEventValueExtensions::GetItem(const GameEventValues* values, std::string_view key) {
  const msg::GameEventValue* value = Find(values, key, Case::kItem);
  return value != nullptr ? &value->item() : nullptr;
}

const msg::SixArtsReqList* GameEventValueExtensions::GetSixArtsReqs(const GameEventValues* values,
                                                                    std::string_view key) {
  const msg::GameEventValue* value = Find(values, key, Case::kSixArtsReqs);
  return value != nullptr ? &value->six_arts_reqs() : nullptr;
}

// The fallback comes back whole, its z included.
Cell GameEventValueExtensions::GetVec2(const GameEventValues* values, std::string_view key, Cell fallback) {
  const msg::GameEventValue* value = Find(values, key, Case::kVec2);
  return value != nullptr ? Cell{value->vec2().x(), value->vec2().y(), 0} : fallback;
}

void GameEventValueExtensions::Set(GameEventValues& values, std::string_view key, std::int32_t value) {
  Store(values, key, Of(value));
}

void GameEventValueExtensions::Set(GameEventValues& values, std::string_view key, std::int64_t value) {
  Store(values, key, Of(value));
}

void GameEventValueExtensions::Set(GameEventValues& values, std::string_view key, bool value) {
  Store(values, key, Of(value));
}

void GameEventValueExtensions::Set(GameEventValues& values, std::string_view key, std::string_view value) {
  Store(values, key, Of(value));
}

void GameEventValueExtensions::Set(GameEventValues& values, std::string_view key, Cell value) {
  Store(values, key, Of(value));
}

// After a null, Has is false for the key, so no entry with an empty item stays behind.
void GameEventValueExtensions::Set(GameEventValues& values, std::string_view key, const msg::ItemSimpleInfo* value) {
  if (value == nullptr) {
    values.erase(std::string(key));
    return;
  }
  Store(values, key, Of(*value));
}

void GameEventValueExtensions::Set(GameEventValues& values, std::string_view key, const msg::SixArtsReqList* value) {
  if (value == nullptr) {
    values.erase(std::string(key));
    return;
  }
  Store(values, key, Of(*value));
}

// Asks for the key alone, whatever member it holds, so a typed getter may still return its
// fallback when this is true.
bool GameEventValueExtensions::Has(const GameEventValues* values, std::string_view key) {
  return values != nullptr && values->contains(std::string(key));
}

}  // namespace qelmara
