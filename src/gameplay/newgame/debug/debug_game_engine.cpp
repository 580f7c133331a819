/*
 * Turns debug fields to and from text and keeps the panel's display lists in step with the
 * registered entries. Text for a field goes from the display entry to its SetFromText, through
 * Parse, and into the setter. Every change to a map is followed by a rebuild of the matching list,
 * because that list holds bare pointers into the map's entries.
 */
#include "gameplay/newgame/debug/debug_game_engine.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace qelmara {
namespace {

template <typename T>
T Parse(const std::string& text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (text == "True" || text == "true") return true;
    if (text == "False" || text == "false") return false;
    throw std::invalid_argument("not a boolean: " + text);
  } else {
    T value{};
    // from_chars takes no leading spaces or plus sign and stops at the first character it cannot
    // use, so the end check turns down "12abc", which would otherwise read as 12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
      throw std::invalid_argument("not a number: " + text);
    }
    return value;
  }
}

}  // namespace

template <typename T>
std::string TypedDebugField<T>::ToText() const {
  if constexpr (std::is_same_v<T, bool>) return std::any_cast<T>(GetValue()) ? "True" : "False";
  return fmt::format("{}", std::any_cast<T>(GetValue()));
}

template <typename T>
void TypedDebugField<T>::SetFromText(const std::string& text) {
  SetValue(Parse<T>(text));
}

// The two template bodies above live in this file, so a field of a further type needs its own line
// here or it will not link.
template class TypedDebugField<int>;
template class TypedDebugField<std::int64_t>;
template class TypedDebugField<float>;
template class TypedDebugField<double>;
template class TypedDebugField<bool>;
template class TypedDebugField<std::string>;

std::string DebugFieldDisplay::Value() const { return field != nullptr ? field->ToText() : "null"; }

void DebugFieldDisplay::SetValue(const std::string& text) const {
  try {
    // A parse error or a throwing setter ends as a log line, so bad panel input does not reach the
    // caller.
    if (field != nullptr) field->SetFromText(text);
  } catch (const std::exception& error) {
    LogError("Failed to set value for '{}': {}", fieldName, error.what());
  }
}

void DebugButtonDisplay::Execute() const {
  try {
    if (button != nullptr && button->Action) button->Action();
  } catch (const std::exception& error) {
    LogError("Failed to execute button '{}': {}", buttonName, error.what());
  }
}

void DebugGameEngine::UnregisterField(const std::string& name) {
  debugFields_.erase(name);
  RebuildFields();
}

void DebugGameEngine::ClearAllFields() {
  debugFields_.clear();
  RebuildFields();
}

void DebugGameEngine::RegisterButton(const std::string& name, std::function<void()> action) {
  if (debugButtons_.contains(name)) LogWarning("DebugButton '{}' already registered, overwriting.", name);
  // Assigning over an existing name destroys the old button, which leaves its display pointer
  // dangling until the rebuild.
  debugButtons_[name] = std::make_unique<DebugButton>(DebugButton{name, std::move(action)});
  RebuildButtons();
}

void DebugGameEngine::UnregisterButton(const std::string& name) {
  debugButtons_.erase(name);
  RebuildButtons();
}

void DebugGameEngine::ClearAllButtons() {
  debugButtons_.clear();
  RebuildButtons();
}

void DebugGameEngine::ExecuteButton(const std::string& name) const {
  const auto found = debugButtons_.find(name);
  if (found != debugButtons_.end() && found->second->Action) found->second->Action();
}

// The entries borrow their fields from the map, which stays the owner. They come out sorted by
// name, since the map is.
void DebugGameEngine::RebuildFields() {
  displayFields_.clear();
  for (const auto& [name, field] : debugFields_) displayFields_.push_back({name, field.get()});
}

void DebugGameEngine::RebuildButtons() {
  displayButtons_.clear();
  for (const auto& [name, button] : debugButtons_) displayButtons_.push_back({name, button.get()});
}

}  // namespace qelmara
