#pragma once

#include <algorithm>
#include <type_traits>

// Saved maps are repeated key-value entries, because a protobuf map forgets its order. These
// functions give such a field the behaviour of a map.
namespace qelmara {

// The entry stored under `key`, or null. It is const when `entries` is.
template <typename Entries, typename Key>
auto* FindEntry(Entries& entries, const Key& key) {
  const auto found =
      std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.key() == key; });
  return found == entries.end() ? nullptr : &*found;
}

// The entry stored under `key`; a new key goes to the end.
template <typename Entries, typename Key>
auto& EnsureEntry(Entries& entries, const Key& key) {
  if (auto* entry = FindEntry(entries, key)) return *entry;
  auto& added = *entries.Add();
  added.set_key(static_cast<std::remove_cvref_t<decltype(added.key())>>(key));
  return added;
}

// Keeps the order of the other entries. False when there was no such key.
template <typename Entries, typename Key>
bool RemoveEntry(Entries& entries, const Key& key) {
  const auto found =
      std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.key() == key; });
  if (found == entries.end()) return false;
  entries.erase(found);
  return true;
}

}  // namespace qelmara
