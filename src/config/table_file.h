#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "config/config_table.h"
#include "config/field_codec.h"

namespace qelmara::cfg {

// A table that has been read but is not yet the one that Table<>() gives.
class PendingTable {
 public:
  virtual ~PendingTable() = default;
  virtual void Install() = 0;
};

struct TableFile {
  // Without folder or extension.
  std::string_view name;
  std::unique_ptr<PendingTable> (*read)(ConfigReader& reader);
  // Its one row holds named constants, which every program needs before anything else runs.
  bool constants = false;
};

// Every table of the schema, in the order of loading.
std::span<const TableFile> TableFiles();

template <typename T>
std::unique_ptr<PendingTable> ReadTable(ConfigReader& reader) {
  struct Pending final : PendingTable {
    explicit Pending(std::vector<typename T::Row> rows) : table(std::move(rows)) {}
    void Install() override { TableStorage<T>() = std::move(table); }
    T table;
  };

  std::vector<typename T::Row> rows;
  ReadField(reader, rows);
  return std::unique_ptr<PendingTable>(new Pending(std::move(rows)));
}

// A table of constants installs its one row where the constants' names point, too.
template <typename T>
std::unique_ptr<PendingTable> ReadConstants(ConfigReader& reader, typename T::Row& values) {
  struct Pending final : PendingTable {
    Pending(std::vector<typename T::Row> rows, typename T::Row& values) : table(std::move(rows)), values(&values) {}
    void Install() override {
      *values = table.DataList().front();
      TableStorage<T>() = std::move(table);
    }
    T table;
    typename T::Row* values;
  };

  std::vector<typename T::Row> rows;
  ReadField(reader, rows);
  if (rows.size() != 1) throw InvalidDataError("A table of constants needs exactly one row");
  return std::unique_ptr<PendingTable>(new Pending(std::move(rows), values));
}

}  // namespace qelmara::cfg
