#pragma once

#include <utility>
#include <vector>

#include "config/config_table.h"

// Every table is empty until a test fills it. Each of these drops the rows that earlier pointers point to.
namespace qelmara {

// Fills every table with the game's own content, and loads the terrain that goes with it.
void LoadRealTables();

// Only the game's tuned constants, which every program needs before its first rule runs.
void LoadTuning();

// SetRows<cfg::TbItem>({{.Id = 1, .Name = "铜币"}});
template <typename T>
void SetRows(std::vector<typename T::Row> rows) {
  TableStorage<T>() = T(std::move(rows));
}

// Keeps the table's rows. A new row takes the place of one with the same key, or else goes to the end.
template <typename T>
void AddRows(const std::vector<typename T::Row>& added) {
  const T& table = Table<T>();
  std::vector<typename T::Row> rows = table.DataList();
  for (const auto& row : added) {
    if (const auto* old = table.GetOrDefault(T::KeyOf(row))) {
      rows[old - table.DataList().data()] = row;
    } else {
      rows.push_back(row);
    }
  }
  SetRows<T>(std::move(rows));
}

}  // namespace qelmara
