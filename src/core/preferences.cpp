/*
 * Keeps the settings as one JSON object in memory and mirrors it to disk as a whole. The
 * constructor reads the file, the getters answer from memory, and each change updates values_
 * before Write. If writing fails, memory still holds the new value.
 */
#include "core/preferences.h"

#include "base/diagnostics/log.h"
#include "base/paths.h"

namespace qelmara {
namespace {

std::filesystem::path File() { return DataDir() / "preferences.json"; }

}  // namespace

Preferences::Preferences() {
  values_ = nlohmann::ordered_json::parse(ReadFile(File()).value_or(""), nullptr, /*allow_exceptions=*/false);
  // Text that does not parse gives a discarded value, not an exception. Like an array or a number,
  // it is replaced, so that key lookups have an object to work on.
  if (!values_.is_object()) values_ = nlohmann::ordered_json::object();
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  const auto found = values_.find(key);
  return found != values_.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
  values_[key] = value;
  Write();
}

std::vector<int> Preferences::GetIntList(const std::string& key) const {
  std::vector<int> values;
  const auto found = values_.find(key);
  if (found == values_.end() || !found->is_array()) return values;
  for (const auto& value : *found) {
    if (value.is_number_integer()) values.push_back(value.get<int>());
  }
  return values;
}

void Preferences::SetIntList(const std::string& key, const std::vector<int>& values) {
  values_[key] = values;
  Write();
}

void Preferences::DeleteAllExcept(std::span<const std::string> keptKeys) {
  auto kept = nlohmann::ordered_json::object();
  for (const std::string& key : keptKeys) {
    // Without the check, operator[] would insert a missing key as null.
    if (HasKey(key)) kept[key] = values_[key];
  }
  values_ = std::move(kept);
  Write();
}

void Preferences::Write() const {
  RunGuarded("[Preferences]", [this] { ReplaceFile(File(), values_.dump(2)); });
}

}  // namespace qelmara
