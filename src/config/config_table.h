#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/diagnostics/errors.h"
#include "base/game_reset.h"

namespace qelmara {

class ConfigReader;

// The rows of one table, in file order and by key. Every look-up gives null for a key that no row has.
template <typename RowType, typename KeyType>
class ConfigTable {
 public:
  using Row = RowType;
  using Key = KeyType;

  // The indexes point at the rows, so a table can be moved but not copied.
  ConfigTable(ConfigTable&&) = default;
  ConfigTable& operator=(ConfigTable&&) = default;

  const std::vector<Row>& DataList() const { return rows_; }

  const Row* GetOrDefault(const Key& key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? nullptr : &rows_[found->second];
  }
  const Row* Get(const Key& key) const { return GetOrDefault(key); }
  const Row* operator[](const Key& key) const { return GetOrDefault(key); }

 protected:
  ConfigTable() = default;
  ConfigTable(std::vector<Row> rows, Key (*keyOf)(const Row&)) : rows_(std::move(rows)) {
    if constexpr (IsHashable) positions_.reserve(rows_.size());
    for (std::size_t position = 0; position < rows_.size(); ++position) {
      if (!positions_.emplace(keyOf(rows_[position]), position).second) {
        throw InvalidDataError("Duplicate key in row " + std::to_string(position + 1));
      }
    }
  }

 private:
  static constexpr bool IsHashable = std::is_default_constructible_v<std::hash<Key>>;

  std::vector<Row> rows_;
  std::conditional_t<IsHashable, std::unordered_map<Key, std::size_t>, std::map<Key, std::size_t>> positions_;
};

// A table's rows by the value of some other field, or of several.
template <typename Row, typename Value>
class RowIndex {
 public:
  void Add(const Value& value, const Row& row) { groups_[value].push_back(&row); }

  // In file order; empty when no row has the value.
  const std::vector<const Row*>& All(const Value& value) const {
    static const std::vector<const Row*> none;
    const auto found = groups_.find(value);
    return found == groups_.end() ? none : found->second;
  }

  const Row* Last(const Value& value) const {
    const auto& rows = All(value);
    return rows.empty() ? nullptr : rows.back();
  }

 private:
  std::map<Value, std::vector<const Row*>> groups_;
};

// Only the loader and tests write to a table. Never destroyed, like the managers that read it; a fresh game empties it.
template <typename T>
T& TableStorage() {
  static T* const table = (OnForgetGame([] { *table = T(); }), new T);
  return *table;
}

// A table of the game, such as Table<cfg::TbItem>(). It is empty until the tables are loaded.
template <typename T>
const T& Table() {
  return TableStorage<T>();
}

}  // namespace qelmara
